// The archive under a full disk and with a second instance of the program
// at work on the same file: nothing lost, nothing reported saved that was not.
#include "archivefixture.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "support/filesizelimit.h"
#include "support/iotrace.h"
#include "support/otheruser.h"
#include "support/workers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {
namespace {

using ArchiveFaultsTest = ArchiveTest;

// What a failed change said; empty when it went through.
QString saidBy(const WriteOutcome &outcome)
{
    return outcome || !outcome.failure() ? QString() : describe(*outcome.failure());
}

TEST_F(ArchiveFaultsTest, SaveThatDoesNotFitLeavesTheArchiveAsItWasAndSaysSo)
{
    const QByteArray before = writeArchive({"A", "B"});
    ArchiveWindow *w = open();
    w->setBoxText(F::Surname, "Rossi");
    {
        // Room for part of a record only.
        FileSizeLimit limit(before.size() + 2000);
        ASSERT_TRUE(limit.active());
        trigger(w, "mnuSalva");
    }
    EXPECT_EQ(fake.lastText(),
              "Il Sistema non permette di salvare i dati.\r\n\r\nIl file di archivio "
                  + QDir::toNativeSeparators(ArchiveFile::path()) + " non può essere scritto: " + reasonOf(EFBIG)
                  + ".");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    EXPECT_EQ(pos(w), "");
    EXPECT_EQ(w->boxText(F::Surname), "Rossi");
    // With room again the same save appends one whole record.
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastText(), "La scheda n.  3 è stata inserita in archivio.");
    EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 3 * kArchiveRecordLength);
}

// A full disk or an I/O error at each file call of a save, of a new person
// or of a change to one: the message ends with the reason in words, never
// the general advice, and the archive holds exactly what the box reports.
TEST_F(ArchiveFaultsTest, SaveFailingAtEachFileCallSaysWhy)
{
    const QStringList before{"A", "B"};
    const struct {
        const char *what;
        bool change; // of record 2, else a new person
        QStringList after;
    } saves[] = {{"new person", false, {"A", "B", "NUOVO"}}, {"change", true, {"A", "NUOVO"}}};
    const struct {
        int error;
        QString words;
    } faults[] = {
        {ENOSPC, "non c'è spazio sufficiente sul disco"},
        {EIO, "il disco ha segnalato un errore di"},
    };
    for (const auto &save : saves) {
        auto run = [&](int n, int error) {
            writeArchive(before);
            ArchiveWindow *w = open();
            if (save.change)
                trigger(w, "mnuUltimo");
            else
                trigger(w, "mnuNuovo");
            w->setBoxText(F::Surname, "NUOVO");
            fake.messages.clear();
            if (n > 0)
                io::armFault(n, io::Fault::Error, error);
            trigger(w, "mnuSalva");
            io::disarm();
        };
        io::startTrace();
        run(0, 0);
        io::stopTrace();
        const int calls = int(io::trace().size());
        ASSERT_EQ(surnames(), save.after) << save.what;
        for (int n = 1; n <= calls; ++n)
            for (const auto &fault : faults) {
                const std::string where =
                    std::string(save.what) + ", errno " + std::to_string(fault.error) + " at call " + std::to_string(n);
                run(n, fault.error);
                const QString text = fake.lastText();
                if (fake.lastTitle() == "Zelvano Pro - Salvataggio terminato") {
                    // A step past the record (the journal's removal, the
                    // folder's sync): done.
                    EXPECT_EQ(surnames(), save.after) << where;
                    continue;
                }
                EXPECT_TRUE(text.startsWith("Il Sistema non permette di salvare i dati.\r\n\r\nIl file "))
                    << where << ": " << text.toStdString();
                EXPECT_TRUE(text.contains(fault.words)) << where << ": " << text.toStdString();
                EXPECT_FALSE(text.contains("Accertarsi")) << where;
                EXPECT_FALSE(text.contains("codice")) << where << ": " << text.toStdString();
                EXPECT_EQ(surnames(), before) << where;
            }
    }
}

// The record written but not confirmed, and neither cut back (a new person)
// nor undone (a change): the box says it may be saved, with the disk's
// error, and shows it as the archive holds it, so that saving again changes
// it rather than adding it twice.
TEST_F(ArchiveFaultsTest, SaveThatCannotBeUndoneIsShownAsTheArchiveHoldsIt)
{
    const QString error = "\r\n\r\nIl file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
        + " non può essere scritto: il disco ha segnalato un errore di scrittura.\r\n\r\nLa scheda è mostrata come "
          "è nell'archivio: salvandola di nuovo si aggiorna la stessa scheda, senza aggiungerne un'altra.";
    const struct {
        const char *what;
        int k; // the record saved
        QString said;
        QStringList after;
    } saves[] = {
        {"new person",
         3,
         "La scheda potrebbe essere stata salvata: è nell'archivio come scheda n. 3, ma il disco non ha confermato "
         "di averla registrata e non è stato possibile toglierla."
             + error,
         {"A", "B", "NUOVO"}},
        {"change",
         2,
         "Le modifiche alla scheda n. 2 potrebbero essere state salvate: sono nell'archivio, ma il disco non ha "
         "confermato di averle registrate e non è stato possibile annullarle."
             + error,
         {"A", "NUOVO"}},
    };
    for (const auto &save : saves) {
        SCOPED_TRACE(save.what);
        // The sync of the record itself: the first after its write.
        writeArchive({"A", "B"});
        int sync = 0;
        {
            ArchiveFile a;
            ASSERT_TRUE(a.openForChange());
            io::startTrace();
            ASSERT_TRUE(a.write(save.k, person("PROVA")));
            io::stopTrace();
            for (int i = lastTracedCall(io::Call::Pwrite); i < int(io::trace().size()) && !sync; ++i)
                if (io::trace()[i].call == io::Call::Fsync)
                    sync = i + 1;
            ASSERT_GT(sync, 0);
        }
        writeArchive({"A", "B"});
        fake.messages.clear();
        ArchiveWindow *w = open();
        trigger(w, save.k == 3 ? "mnuNuovo" : "mnuUltimo");
        w->setBoxText(F::Surname, "NUOVO");
        {
            // The window's save opens the archive first: the lock file, the
            // journal and the archive, one call each.
            ArchiveFile probe;
            io::startTrace();
            ASSERT_TRUE(probe.openForChange());
            io::stopTrace();
        }
        const int opening = int(io::trace().size());
        // That sync fails, and every call after it: the cut back or the
        // undoing too.
        io::armFault(opening + sync, io::Fault::Crash, EIO);
        trigger(w, "mnuSalva");
        ASSERT_TRUE(io::faultHit());
        io::disarm();
        EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Messaggio di Errore");
        EXPECT_EQ(fake.lastText(), save.said);
        EXPECT_EQ(pos(w), " " + QString::number(save.k));
        EXPECT_EQ(surnames(), save.after);
        trigger(w, "mnuSalva");
        EXPECT_EQ(fake.lastText(),
                  "Le modifiche apportate alla scheda n.  " + QString::number(save.k)
                      + " sono state inserite in archivio.");
        EXPECT_EQ(surnames(), save.after);
        EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
        w->close();
        settle();
    }
}

// The record on show cannot be read back before the save (an I/O error):
// the reason is said, and the record stays the one on show, never taken
// for a new person that the next save would add.
TEST_F(ArchiveFaultsTest, SaveWhoseRecordCannotBeReadBackSaysWhyAndKeepsItsNumber)
{
    const QByteArray before = writeArchive({"A", "B"});
    ArchiveWindow *w = open();
    trigger(w, "mnuUltimo");
    w->setBoxText(F::GivenName, "Bruno");
    io::failReads(EIO);
    trigger(w, "mnuSalva");
    io::disarm();
    EXPECT_EQ(fake.lastText(),
              "Il Sistema non permette di salvare i dati.\r\n\r\nIl file di archivio "
                  + QDir::toNativeSeparators(ArchiveFile::path())
                  + " non può essere letto: il disco ha segnalato un errore di lettura.");
    EXPECT_EQ(pos(w), " 2");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastText(), "Le modifiche apportate alla scheda n.  2 sono state inserite in archivio.");
    EXPECT_EQ(surnames(), (QStringList{"A", "B"}));
}

// A lock the system refuses (an I/O error) is said as such: neither as
// another copy at work nor as the advice about the archive.
TEST_F(ArchiveFaultsTest, LockTheSystemRefusesIsSaidWithItsReason)
{
    const QByteArray before = writeArchive({"A"});
    ArchiveWindow *w = open();
    w->setBoxText(F::Surname, "Rossi");
    io::failLocks(EIO);
    trigger(w, "mnuSalva");
    io::disarm();
    EXPECT_EQ(fake.lastText(),
              "Il Sistema non permette di salvare i dati.\r\n\r\nIl file di blocco "
                  + QDir::toNativeSeparators(FileLock::lockPathOf(ArchiveFile::path()))
                  + " non può essere bloccato: il disco ha segnalato un errore di lettura o "
                    "scrittura.");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
}

// Every read of the archive refused by the disk: each browse command says
// the archive cannot be read and why, never a blank new record in silence.
TEST_F(ArchiveFaultsTest, ArchiveWhoseReadsFailIsSaidToBeUnreadable)
{
    writeArchive({"A", "B"});
    ArchiveWindow *w = open();
    const QString expected = "Impossibile leggere l'archivio.\r\n\r\nIl file di archivio "
        + QDir::toNativeSeparators(ArchiveFile::path())
        + " non può essere letto: il disco ha segnalato un errore di lettura.";
    for (const char *command : {"mnuPrimo", "mnuUltimo", "mnuSuccessivo", "mnuPrecedente"}) {
        fake.messages.clear();
        io::failReads(EIO);
        trigger(w, command);
        io::disarm();
        EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Messaggio di Errore") << command;
        EXPECT_EQ(fake.lastText(), expected) << command;
        EXPECT_EQ(fake.messages.size(), 1) << command;
        EXPECT_EQ(pos(w), "") << command;
    }
    // Readable again: the same command shows the record.
    fake.messages.clear();
    trigger(w, "mnuUltimo");
    EXPECT_EQ(pos(w), " 2");
    EXPECT_TRUE(fake.messages.isEmpty());
}

// A read of the archive that fails in the middle of a change is said as a
// read that failed, never as a write or as the permissions: the check of the
// record a delete is to remove, the records it copies, the record a change
// writes over.
TEST_F(ArchiveFaultsTest, ChangeWhoseReadOfTheArchiveFailsSaysARead)
{
    const QString unread = "Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
        + " non può essere letto: il disco ha segnalato un errore di lettura.";
    const QString kept = unread + " L'archivio è rimasto com'era.";
    const QByteArray before = writeArchive({"A", "B", "C"});
    const struct {
        const char *what;
        std::function<QString()> change; // what it said
        QString said;
    } cases[] = {
        {"the check of the record a delete removes",
         [] { return saidBy(ArchiveFile::removeRecord(2, person("B", "NB", "TB").bytes())); }, kept},
        {"the records a delete copies", [] { return saidBy(ArchiveFile::removeRecord(2)); }, kept},
        {"the record a change writes over",
         [] {
             ArchiveFile a;
             if (!a.openForChange())
                 return QStringLiteral("not opened");
             const SaveOutcome saved = a.write(2, person("NUOVO"));
             return saved || !saved.failure ? QString() : describe(*saved.failure);
         },
         unread},
    };
    for (const auto &c : cases) {
        io::failReads(EIO, [](const QByteArray &path) { return path.endsWith("/Archivio.zlv"); });
        EXPECT_EQ(c.change(), c.said) << c.what;
        io::disarm();
        EXPECT_EQ(readProgramFile("Archivio.zlv"), before) << c.what;
        EXPECT_EQ(folder(), QStringList{"Archivio.zlv"}) << c.what;
    }
    // In the window: the delete of the record on show.
    ArchiveWindow *w = open();
    trigger(w, "mnuUltimo");
    io::failReads(EIO, [](const QByteArray &path) { return path.endsWith("/Archivio.zlv"); });
    trigger(w, "mnuElimina"); // Yes
    io::disarm();
    EXPECT_EQ(fake.lastText(), "Il Sistema non permette di cancellare i dati.\r\n\r\n" + kept);
    EXPECT_EQ(pos(w), " 3");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    // The delete goes through and the read of the record shown next fails:
    // the delete is told done first, the failed read once, after it.
    fake.messages.clear();
    io::failReads(
        EIO, [](const QByteArray &path) { return path.endsWith("/Archivio.zlv"); }, 2); // the delete's
    trigger(w, "mnuElimina");
    io::disarm();
    QStringList texts;
    for (const auto &m : fake.messages)
        texts << m.text;
    const qsizetype done = texts.indexOf("La cancellazione è terminata con successo.");
    ASSERT_GE(done, 0) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts.mid(done + 1), QStringList{"Impossibile leggere l'archivio.\r\n\r\n" + unread});
    EXPECT_EQ(surnames(), (QStringList{"A", "B"}));
}

// The archive on a disk mounted read-only is browsed, and a save says the
// disk is protected, not that the file's permissions forbid it.
TEST_F(ArchiveFaultsTest, SaveOnADiskMountedReadOnlySaysSo)
{
    const QByteArray before = writeArchive({"A"});
    int opening = 0;
    {
        ArchiveFile a;
        io::startTrace();
        ASSERT_TRUE(a.openForChange());
        io::stopTrace();
        for (int i = 0; i < int(io::trace().size()); ++i)
            if (io::trace()[i].call == io::Call::Open && io::trace()[i].path.endsWith("/Archivio.zlv"))
                opening = i + 1;
        ASSERT_GT(opening, 0);
    }
    ArchiveFile a;
    io::armFault(opening, io::Fault::Error, EROFS);
    const bool opened = a.openForChange();
    io::disarm();
    ASSERT_TRUE(opened) << (a.failure() ? describe(*a.failure()).toStdString() : "");
    EXPECT_EQ(a.read(1)->field(F::Surname), "A");
    const SaveOutcome saved = a.write(1, person("NUOVO"));
    ASSERT_TRUE(saved.failure);
    EXPECT_EQ(describe(*saved.failure),
              "Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
                  + " non può essere modificato: il disco è protetto dalla scrittura.");
    a.close();
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
}

TEST_F(ArchiveFaultsTest, DeleteThatDoesNotFitLeavesTheArchiveAsItWas)
{
    const QByteArray before = writeArchive({"A", "B", "C"});
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    {
        FileSizeLimit limit(kArchiveRecordLength + 100);
        ASSERT_TRUE(limit.active());
        trigger(w, "mnuElimina");
    }
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Impossibile cancellare la scheda");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Archivio.zlv"});
}

TEST_F(ArchiveFaultsTest, WhileAnotherInstanceHoldsTheArchiveEachCommandGivesItsOwnFailure)
{
    const QByteArray before = writeArchive({"A", "B"});
    ArchiveWindow *w = open();
    trigger(w, "mnuUltimo");
    w->setBoxText(F::Surname, "Rossi");
    const int wait = FileLock::waitMs();
    FileLock::setWaitMs(50);
    {
        const FileLock other(ArchiveFile::path());
        ASSERT_TRUE(other.isLocked());
        trigger(w, "mnuSalva");
        // Not the advice about the file's protection: it is only busy.
        EXPECT_EQ(fake.lastText(),
                  "Il Sistema non permette di salvare i dati.\r\n\r\nIl file "
                      + QDir::toNativeSeparators(ArchiveFile::path())
                      + " è in uso da un'altra copia di Zelvano Pro: riprovare tra qualche istante.");
        w->findChild<QLabel *>("lblPosizione")->setText("");
        trigger(w, "mnuSalva"); // a new person as well
        EXPECT_TRUE(fake.lastText().startsWith("Il Sistema non permette di salvare i dati."));
        w->findChild<QLabel *>("lblPosizione")->setText(" 2");
        trigger(w, "mnuElimina");
        EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Impossibile cancellare la scheda");
        trigger(w, "mnuCaput");
        EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Impossibile cancellare");
        EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    }
    FileLock::setWaitMs(wait);
    EXPECT_EQ(fake.beeps, 4);
    // Once the other instance is done, the same save goes through.
    w->findChild<QLabel *>("lblPosizione")->setText(" 2");
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Salvataggio terminato");
    EXPECT_EQ(readProgramFile("Archivio.zlv").mid(kArchiveRecordLength, 5), "Rossi");
}

// Another instance deleted the record before the one on show, so number 2
// is now someone else: neither saving nor deleting "record 2" may touch them.
TEST_F(ArchiveFaultsTest, RecordRenumberedByAnotherInstanceIsNeitherOverwrittenNorDeleted)
{
    writeArchive({"A", "B", "C"});
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    trigger(w, "mnuSuccessivo");
    ASSERT_EQ(w->boxText(F::Surname), "B");
    ASSERT_TRUE(ArchiveFile::removeRecord(1)); // the other instance
    const QByteArray after = readProgramFile("Archivio.zlv");

    trigger(w, "mnuElimina"); // Yes
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Impossibile cancellare la scheda");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), after);

    w->setBoxText(F::GivenName, "Bruno");
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastText(), "Impossibile salvare le modifiche.");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), after);
    // What was typed stays, as a new person the next save appends.
    EXPECT_EQ(pos(w), "");
    EXPECT_EQ(w->boxText(F::GivenName), "Bruno");
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastText(), "La scheda n.  3 è stata inserita in archivio.");
}

TEST_F(ArchiveFaultsTest, TwoInstancesSavingAndOneDeletingLoseNoRecord)
{
    QStringList seeds;
    for (int i = 0; i < 60; ++i)
        seeds << QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'));
    writeArchive(seeds);

    const auto codes = runWorkersTogether({{"append", "A", "300"}, {"append", "B", "300"}, {"delete-first", "40"}});
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 0})) << "every operation reports success";

    // The first 40 seeds went, every saved record is there, each once and
    // in the order of its saving.
    ArchiveFile archive;
    ASSERT_TRUE(archive.open());
    EXPECT_EQ(QFile(ArchiveFile::path()).size() % kArchiveRecordLength, 0);
    QStringList kept, a, b;
    archive.forEach([&](int, const ArchiveRecord &r) {
        const QString s = r.field(F::Surname);
        (s.startsWith('A') ? a : s.startsWith('B') ? b : kept) << s;
        return true;
    });
    EXPECT_EQ(kept, seeds.mid(40));
    ASSERT_EQ(a.size(), 300);
    ASSERT_EQ(b.size(), 300);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(a[i], QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(b[i], QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Archivio.zlv"});
}

// A lock file that is not a file: the archive window says which and what is
// wrong, in place of the usual advice about the archive.
TEST_F(ArchiveFaultsTest, LockPathThatIsNoFileIsNamedInTheFailureMessage)
{
    const QByteArray before = writeArchive({"A"});
    const QString lock = FileLock::lockPathOf(ArchiveFile::path());
    const struct {
        const char *what;
        std::function<bool()> plant;
        QString reason;
    } cases[] = {
        {"folder", [&] { return QDir().mkdir(lock); }, " c'è una cartella: eliminarla o rinominarla e riprovare."},
        {"dangling link", [&] { return QFile::link(dir.filePath("manca/altrove"), lock); },
         " è un collegamento a un file che non esiste, non un file: eliminarlo e riprovare."},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(c.plant()) << c.what;
        ArchiveWindow *w = open();
        w->setBoxText(F::Surname, "Rossi");
        trigger(w, "mnuSalva");
        const QString text = fake.lastText();
        EXPECT_TRUE(text.startsWith("Il Sistema non permette di salvare i dati.\r\n\r\n")) << c.what;
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(lock))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.reason)) << text.toStdString();
        EXPECT_FALSE(text.contains("in uso")) << c.what;
        EXPECT_EQ(readProgramFile("Archivio.zlv"), before) << c.what;
        w->close();
        settle();
        QFileInfo(lock).isDir() ? QDir(lock).removeRecursively() : QFile::remove(lock);
    }
}

// Another user's link or pipe at the journal's or at the lock file's name,
// in a folder where only owners may remove their files: the archive's owner
// cannot remove it, so every change stops saying whose it is and who can,
// never asking this user to remove it.
TEST_F(ArchiveFaultsTest, LinkOrPipePlantedByAnotherUserSaysWhoseItIsAndWhoCanRemoveIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to plant files as a third user and to be another user";
    const uid_t third = AsOtherUser::thirdUid();
    if (third == uid_t(-1))
        GTEST_SKIP() << "needs a third user";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    const QByteArray before = writeArchive({"A", "B"});
    const QByteArray archive = QFile::encodeName(ArchiveFile::path());
    ASSERT_EQ(::chown(archive.constData(), AsOtherUser::uid(), AsOtherUser::gid()), 0);
    ASSERT_EQ(::chmod(archive.constData(), 0600), 0);
    const QString elsewhere = dir.filePath("altrove");
    const struct {
        const char *what;
        std::function<int(const char *)> plant;
    } things[] = {
        {"a link", [&](const char *at) { return ::symlink(QFile::encodeName(elsewhere).constData(), at); }},
        {"a link to the archive", [&](const char *at) { return ::symlink(archive.constData(), at); }},
        {"a pipe open to all", [](const char *at) { return ::mkfifo(at, 0666) || ::chmod(at, 0666); }},
        {"a pipe of its owner's alone", [](const char *at) { return ::mkfifo(at, 0600); }},
    };
    const QString whoCan = "Chiedere all'utente daemon, a cui appartiene, o all'amministratore del sistema di "
                           "eliminarlo e riprovare.";
    for (const QString &name : {ArchiveFile::journalPath(), FileLock::lockPathOf(ArchiveFile::path())})
        for (const auto &t : things) {
            const std::string where = QFileInfo(name).fileName().toStdString() + ", " + t.what;
            const QByteArray at = QFile::encodeName(name);
            ::unlink(at.constData());
            ASSERT_EQ(t.plant(at.constData()), 0) << where;
            ASSERT_EQ(::lchown(at.constData(), third, gid_t(-1)), 0) << where;
            bool saved = false;
            QString said;
            {
                AsOtherUser nobody;
                if (!nobody.active())
                    GTEST_SKIP() << "needs the user nobody";
                ArchiveFile a;
                saved = a.openForChange() && a.write(1, person("MARIO"));
                if (a.failure())
                    said = describe(*a.failure());
            }
            EXPECT_FALSE(saved) << where;
            EXPECT_TRUE(said.contains(QDir::toNativeSeparators(name))) << where << ": " << said.toStdString();
            EXPECT_TRUE(said.contains("che appartiene all'utente daemon")) << where << ": " << said.toStdString();
            EXPECT_TRUE(said.endsWith(whoCan)) << where << ": " << said.toStdString();
            EXPECT_EQ(readProgramFile("Archivio.zlv"), before) << where;
            ::unlink(at.constData());
        }
}

// An archive cut mid-record by another tool: the window says so at its
// first opening, once, leaving it as it was, and a save never writes over
// the part record before the file is kept whole beside it, which it says.
// Where it cannot be kept, the save is refused saying why, and the archive
// stays as it was.
TEST_F(ArchiveFaultsTest, ArchiveCutMidRecordIsSaidOnceAndKeptBeforeASave)
{
    const QByteArray whole = writeArchive({"A", "B", "C"});
    for (const bool room : {false, true}) {
        SCOPED_TRACE(room ? "room for the copy" : "no room for the copy");
        const QByteArray cut = whole.left(2 * kArchiveRecordLength + 1963);
        writeProgramFile("Archivio.zlv", cut);
        ToldInThisRun::instance().forgetKept();
        ArchiveWindow *w = open();
        fake.messages.clear();
        {
            // Room for the archive as it is, not for a copy of it too.
            std::optional<FileSizeLimit> limit;
            if (!room)
                limit.emplace(cut.size() - 1);
            trigger(w, "mnuPrimo");
            trigger(w, "mnuSuccessivo");
            w->setBoxText(F::Surname, "Rossi");
            trigger(w, "mnuNuovo");
            w->setBoxText(F::Surname, "Rossi");
            trigger(w, "mnuSalva");
        }
        QStringList titles;
        for (const auto &m : fake.messages)
            titles << m.title;
        const QString incomplete = "solo una parte della scheda n. 3, di \"C NC\"";
        ASSERT_FALSE(fake.messages.isEmpty());
        EXPECT_TRUE(fake.messages.first().text.contains(incomplete)) << fake.messages.first().text.toStdString();
        EXPECT_TRUE(fake.messages.first().text.endsWith("sarà tolta dall'archivio."));
        if (!room) {
            EXPECT_EQ(titles, (QStringList{"Zelvano Pro - Archivio incompleto", "Zelvano Pro - Messaggio di Errore"}));
            EXPECT_TRUE(fake.lastText().contains(reasonOf(EFBIG))) << fake.lastText().toStdString();
            EXPECT_TRUE(fake.lastText().startsWith("Il Sistema non permette di salvare i dati.\r\n\r\nIl file di "
                                                   "archivio"));
            EXPECT_TRUE(fake.lastText().contains(incomplete));
            EXPECT_EQ(readProgramFile("Archivio.zlv"), cut);
            EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
        } else {
            EXPECT_EQ(titles,
                      (QStringList{"Zelvano Pro - Archivio incompleto", "Zelvano Pro - Archivio incompleto",
                                   "Zelvano Pro - Salvataggio terminato"}));
            EXPECT_TRUE(fake.messages.at(1).text.contains(QDir::toNativeSeparators(ArchiveFile::path() + ".troncato")));
            EXPECT_EQ(readProgramFile("Archivio.zlv.troncato"), cut);
            EXPECT_EQ(surnames(), (QStringList{"A", "B", "Rossi"}));
        }
        w->close();
    }
}

} // namespace
} // namespace zp
