#include "backup/backupfiles.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/ownfiles.h"
#include "support/accesslist.h"
#include "support/iotrace.h"
#include "support/otheruser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zp;

namespace {

// What a copy that failed tells of a file in its way.
QString told(const CopyResult &r)
{
    return r.inTheWay ? describe(*r.inTheWay) : QString();
}

class BackupFilesTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray read(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Everything in the folder, hidden files included (a left-over
    // temporary would show here).
    QStringList entries(const QString &sub = QString()) const
    {
        return QDir(sub.isEmpty() ? dir.path() : path(sub))
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    QTemporaryDir dir;
};

} // namespace

TEST(BackupNumbers, RecordCountsWholeAndFractional)
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        qint64 length;
        const char *italian;
        const char *english;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {5342, "1", "1"},
        {10684, "2", "2"},
        {16026, "3", "3"},
        {8013, "1,5", "1.5"},
        {100, "0,0187195806813927", "0.0187195806813927"},
        {5342 * 2000, "2000", "2000"}, // never grouped
    };
    for (const Case &c : cases) {
        const double count = BackupFiles::recordCount(c.length);
        EXPECT_EQ(BackupFiles::formatNumber(count, italian), QString::fromLatin1(c.italian)) << c.length;
        EXPECT_EQ(BackupFiles::formatNumber(count, english), QString::fromLatin1(c.english)) << c.length;
    }
    EXPECT_EQ(BackupFiles::formatNumber(10684283, italian), QStringLiteral("10684283"));
}

TEST_F(BackupFilesTest, MeasuringNeverCreatesAndWhatIsNotThereCountsZero)
{
    EXPECT_EQ(BackupFiles::length(path("Archivio.zlv")), 0);
    EXPECT_FALSE(QFile::exists(path("Archivio.zlv")));
    EXPECT_EQ(BackupFiles::length(QString()), 0);
    // Anything but a file in its place is not measured: said as the copy
    // says it.
    const QString archive = path("Archivio.zlv");
    const QByteArray name = QFile::encodeName(archive);
    const struct {
        const char *what;
        std::function<void()> plant;
    } others[] = {
        {"folder", [&] { QDir().mkdir(archive); }},
        {"pipe", [&] { ::mkfifo(name.constData(), 0666); }},
        {"link",
         [&] {
             write("altro", "x");
             QFile::link(path("altro"), archive);
         }},
        {"dangling link", [&] { QFile::link(path("manca"), archive); }},
    };
    for (const auto &o : others) {
        o.plant();
        std::optional<FileFailure> why;
        EXPECT_EQ(BackupFiles::length(archive, &why), std::nullopt) << o.what;
        const CopyResult copied = BackupFiles::copy(archive, path("copia.bkp"), {}, false);
        ASSERT_TRUE(why) << o.what;
        EXPECT_EQ(describe(*why), told(copied)) << o.what;
        EXPECT_FALSE(told(copied).isEmpty()) << o.what;
        if (!QDir().rmdir(archive))
            QFile::remove(archive);
    }
    write("Archivio.zlv", QByteArray(8013, 'x'));
    EXPECT_EQ(BackupFiles::length(path("Archivio.zlv")), 8013);
    // A file that is there but cannot be measured is no empty file.
    io::failStats(EIO);
    std::optional<FileFailure> why;
    EXPECT_EQ(BackupFiles::length(path("Archivio.zlv"), &why), std::nullopt);
    io::disarm();
    ASSERT_TRUE(why);
    EXPECT_EQ(why->step, FileStep::Read);
    EXPECT_EQ(why->error, EIO);
}

TEST_F(BackupFilesTest, CopiesWholeFileWithTheModeOfTheFileItCopies)
{
    QByteArray data;
    for (int i = 0; i < 300000; ++i)
        data.append(char(i * 7));
    write("sorgente", data);
    ASSERT_TRUE(QDir(dir.path()).mkdir("dest"));

    // A new copy has the mode of the file it copies, whatever the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(path("sorgente")).constData(), 0666), 0);
    EXPECT_TRUE(BackupFiles::copy(path("sorgente"), path("dest/Archivio.bkp")).ok());
    EXPECT_EQ(read("dest/Archivio.bkp"), data);
    EXPECT_EQ(modeOf(path("dest/Archivio.bkp")), 0666u);

    // Over another file: still the mode of the file it copies.
    write("dest/ZelvanoPro.ini", "vecchio");
    ::chmod(QFile::encodeName(path("dest/ZelvanoPro.ini")).constData(), 0640);
    write("nuovo", "[Autocertificazioni]\r\nLuogo Stesura=Roma\r\n");
    ::chmod(QFile::encodeName(path("nuovo")).constData(), 0604);
    EXPECT_TRUE(BackupFiles::copy(path("nuovo"), path("dest/ZelvanoPro.ini")).ok());
    EXPECT_EQ(read("dest/ZelvanoPro.ini"), QByteArray("[Autocertificazioni]\r\nLuogo Stesura=Roma\r\n"));
    EXPECT_EQ(modeOf(path("dest/ZelvanoPro.ini")), 0604u);

    // An empty file is copied as an empty file.
    write("vuoto", QByteArray());
    EXPECT_TRUE(BackupFiles::copy(path("vuoto"), path("dest/Archivio.bkp")).ok());
    EXPECT_EQ(read("dest/Archivio.bkp"), QByteArray());
    EXPECT_EQ(entries("dest"), (QStringList{"Archivio.bkp", "ZelvanoPro.ini"}));
}

// A backup copy takes the archive's rights (mode, group, list), never those
// of what was at its name, and is a file of its own: never written into
// another's, even one this user may write.
TEST_F(BackupFilesTest, CopyTakesTheArchivesRightsNeverThoseOfWhatWasAtItsName)
{
    const bool lists = accessListsWork(dir.path());
    const uid_t me = ::geteuid();
    const struct {
        const char *what;
        mode_t archive;
        QString archiveList; // added to the archive's, if any
        uid_t oldOwner;      // of the file at the copy's name
        mode_t old;
    } cases[] = {
        {"over a wider file", 0600, {}, me, 0644},
        {"over a narrower file", 0644, {}, me, 0600},
        {"over another user's file open to all", 0600, {}, AsOtherUser::uid(), 0666},
        {"with a list, over a file open to all", 0640, "u:nobody:r", me, 0666},
    };
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    for (const auto &c : cases) {
        if (c.oldOwner != me && me != 0)
            continue; // only root can make another user's file here
        if (!c.archiveList.isEmpty() && !lists)
            continue;
        SCOPED_TRACE(c.what);
        write("Archivio.zlv", "archivio privato");
        const QByteArray archive = QFile::encodeName(path("Archivio.zlv"));
        const QByteArray copy = QFile::encodeName(path("Archivio.bkp"));
        ASSERT_EQ(::chmod(archive.constData(), c.archive), 0);
        if (!c.archiveList.isEmpty()) {
            ASSERT_TRUE(addAccessList(path("Archivio.zlv"), c.archiveList));
        }
        write("Archivio.bkp", "");
        ASSERT_EQ(::chown(copy.constData(), c.oldOwner, gid_t(-1)), 0);
        ASSERT_EQ(::chmod(copy.constData(), c.old), 0);
        struct stat before { };
        ASSERT_EQ(::stat(copy.constData(), &before), 0);

        EXPECT_TRUE(BackupFiles::copy(path("Archivio.zlv"), path("Archivio.bkp")).ok());
        EXPECT_EQ(read("Archivio.bkp"), "archivio privato");
        struct stat now { };
        ASSERT_EQ(::stat(copy.constData(), &now), 0);
        EXPECT_NE(now.st_ino, before.st_ino) << "written into the file that was there";
        EXPECT_EQ(now.st_uid, me);
        EXPECT_EQ(now.st_mode & 07777, c.archive);
        EXPECT_EQ(accessListOf(path("Archivio.bkp")), accessListOf(path("Archivio.zlv")));
        QFile::remove(path("Archivio.zlv"));
        QFile::remove(path("Archivio.bkp"));
    }
}

TEST_F(BackupFilesTest, RefusalsLeaveTheDestinationAlone)
{
    write("Archivio.zlv", "in uso");
    write("copia.bkp", "copia");
    ASSERT_EQ(::link(QFile::encodeName(path("Archivio.zlv")).constData(),
                     QFile::encodeName(path("collegamento.bkp")).constData()),
              0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("cartella"));

    struct Case {
        const char *source;
        const char *destination;
        CopyFailure failure;
    };
    const Case cases[] = {
        {"Archivio.zlv", "Archivio.zlv", CopyFailure::SameFile},
        {"collegamento.bkp", "Archivio.zlv", CopyFailure::SameFile},
        {"manca.bkp", "Archivio.zlv", CopyFailure::SourceMissing},
        {"cartella", "Archivio.zlv", CopyFailure::SourceMissing},
        {"copia.bkp", "non/esiste/Archivio.zlv", CopyFailure::PathNotFound},
        {"copia.bkp", "copia.bkp/Archivio.zlv", CopyFailure::PathNotFound},
    };
    for (const Case &c : cases) {
        const CopyResult r = BackupFiles::copy(path(c.source), path(c.destination));
        EXPECT_EQ(r.failure, c.failure) << c.source << " -> " << c.destination;
    }
    EXPECT_EQ(read("Archivio.zlv"), QByteArray("in uso"));
    EXPECT_EQ(entries(), (QStringList{"Archivio.zlv", "collegamento.bkp", "copia.bkp"}));
}

// What the system cannot tell of the file copied or of the new copy once
// open (fstat failing) is a read that failed, naming the file; nothing is
// replaced.
TEST_F(BackupFilesTest, FileWhoseStateCannotBeReadIsSaidAsAFailedRead)
{
    write("Archivio.zlv", "in uso");
    write("copia.bkp", "copia");
    const QString unread = QStringLiteral(" non può essere letto: il disco ha segnalato un errore di lettura.");
    auto temporary = [](const QByteArray &p) { return p.contains(".zp-tmp."); };
    const struct {
        const char *what;
        std::function<bool(const QByteArray &)> of;
        const char *source;
        const char *destination;
        bool shared;
        CopyFailure failure;
        QString told;
    } cases[] = {
        {"copy read", [](const QByteArray &p) { return p.endsWith("copia.bkp"); }, "copia.bkp", "Archivio.zlv", true,
         CopyFailure::SourceUnreadable, "Il file " + QDir::toNativeSeparators(path("copia.bkp")) + unread},
        {"backup made", temporary, "Archivio.zlv", "nuova.bkp", false, CopyFailure::Other,
         "Il file " + QDir::toNativeSeparators(path("nuova.bkp")) + unread},
        {"restore made", temporary, "copia.bkp", "Archivio.zlv", true, CopyFailure::AccessDenied,
         "Il file " + QDir::toNativeSeparators(path("Archivio.zlv"))
             + " non può essere sostituito: i permessi del nuovo file non possono essere letti (il disco ha "
               "segnalato un errore di lettura), e non si può sapere se sono quelli del file attuale."},
    };
    for (const auto &c : cases) {
        io::failStats(EIO, c.of);
        const CopyResult r = BackupFiles::copy(path(c.source), path(c.destination), {}, c.shared);
        io::disarm();
        EXPECT_EQ(r.failure, c.failure) << c.what;
        EXPECT_EQ(told(r), c.told) << c.what;
    }
    EXPECT_EQ(read("Archivio.zlv"), QByteArray("in uso"));
    EXPECT_EQ(entries(), (QStringList{"Archivio.zlv", "copia.bkp"}));
}

TEST_F(BackupFilesTest, WriteProtectedFolderOrFileIsAnAccessError)
{
    write("Archivio.zlv", "nuovo");
    ASSERT_TRUE(QDir(dir.path()).mkdir("protetta"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("aperta"));
    write("aperta/Archivio.bkp", "vecchio");
    ::chmod(QFile::encodeName(path("protetta")).constData(), 0555);
    ::chmod(QFile::encodeName(path("aperta/Archivio.bkp")).constData(), 0444);

    EXPECT_EQ(BackupFiles::copy(path("Archivio.zlv"), path("protetta/Archivio.bkp")).failure,
              CopyFailure::AccessDenied);
    EXPECT_EQ(BackupFiles::copy(path("Archivio.zlv"), path("aperta/Archivio.bkp")).failure, CopyFailure::AccessDenied);
    bool exists = false;
    EXPECT_EQ(BackupFiles::probeDestination(path("aperta/Archivio.bkp"), &exists).failure, CopyFailure::AccessDenied);
    EXPECT_TRUE(exists);

    ::chmod(QFile::encodeName(path("protetta")).constData(), 0755);
    EXPECT_TRUE(entries("protetta").isEmpty());
    EXPECT_EQ(read("aperta/Archivio.bkp"), QByteArray("vecchio"));
}

// A copy never reads through a link in place of its source, nor writes
// through one or over one in place of its destination; a restore neither
// reads another user's file that user keeps from this one nor replaces a
// file this user may not write. The problem names the file and asks its
// owner only for what the restore needs.
TEST_F(BackupFilesTest, LinkOrAnotherUsersFileIsNeitherCopiedNorReplaced)
{
    write("altrove.txt", "segreto");
    write("copia.bkp", "copia");
    write("privata.bkp", "privata"); // root's, when run as root
    write("ZelvanoPro.ini", "[A]\r\nK=1\r\n");
    ASSERT_TRUE(QFile::link(path("altrove.txt"), path("Archivio.zlv")));
    ASSERT_TRUE(QFile::link(path("altrove.txt"), path("Archivio.bkp")));
    ::chmod(QFile::encodeName(path("ZelvanoPro.ini")).constData(), 0644);
    ::chmod(QFile::encodeName(path("privata.bkp")).constData(), 0600);
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    const QString link = " è un collegamento, non un file: eliminarlo e riprovare.";
    const struct {
        const char *source;
        const char *destination;
        CopyFailure failure;
        QString said; // after "Il file " and the file named
        bool otherUser = false;
        bool restore = false;
    } cases[] = {
        {"Archivio.zlv", "dest.bkp", CopyFailure::SourceUnreadable, link},
        {"copia.bkp", "Archivio.bkp", CopyFailure::AccessDenied, link},
        {"copia.bkp", "ZelvanoPro.ini", CopyFailure::AccessDenied,
         " non può essere modificato: appartiene all'utente root, che non ne consente la scrittura. Chiedere "
         "all'amministratore del sistema (l'utente root) di consentirne la lettura e la modifica a questo utente e "
         "riprovare.",
         true, true},
        // Reading is all a restore needs of it.
        {"privata.bkp", "ZelvanoPro.ini", CopyFailure::SourceUnreadable,
         " non può essere letto: appartiene all'utente root, che non ne consente la lettura. Chiedere "
         "all'amministratore del sistema (l'utente root) di consentirne la lettura a questo utente e riprovare.",
         true, true},
    };
    for (const auto &c : cases) {
        CopyResult r;
        QString said;
        {
            std::unique_ptr<AsOtherUser> other;
            if (c.otherUser) {
                other = std::make_unique<AsOtherUser>();
                if (!other->active())
                    continue; // needs root to be another user
            }
            r = BackupFiles::copy(path(c.source), path(c.destination), {}, c.restore);
            said = told(r); // as that user is told
        }
        EXPECT_EQ(r.failure, c.failure) << c.source << " -> " << c.destination;
        const bool named = c.failure == CopyFailure::SourceUnreadable;
        EXPECT_EQ(said, "Il file " + path(named ? c.source : c.destination) + c.said)
            << c.source << " -> " << c.destination;
    }
    EXPECT_EQ(read("altrove.txt"), QByteArray("segreto"));
    EXPECT_EQ(read("ZelvanoPro.ini"), QByteArray("[A]\r\nK=1\r\n"));
    EXPECT_TRUE(QFileInfo(path("Archivio.bkp")).isSymLink());
    EXPECT_EQ(ownerOf(path("ZelvanoPro.ini")), ::geteuid());
    EXPECT_EQ(
        entries(),
        (QStringList{"Archivio.bkp", "Archivio.zlv", "ZelvanoPro.ini", "altrove.txt", "copia.bkp", "privata.bkp"}));
}

// A backup is a new file put in place by a rename: over another user's file
// it is made wherever the folder lets this user replace that file. Where
// only owners may (a sticky folder of the user's choice, not the
// program's), that user is asked only to remove their file, or another
// name is to be chosen: making the copy for this user would hand it to
// them.
TEST_F(BackupFilesTest, BackupOverAnotherUsersFileIsMadeWhereTheFolderLetsItBeReplaced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to be another user over a file of root's";
    const QString copy = path("copia.bkp");
    const QString refused = "Il file " + copy
        + " non può essere sostituito: appartiene all'utente root e la sua cartella consente a ogni utente di "
          "sostituire soltanto i propri file. Scegliere un'altra cartella per la copia, oppure chiedere all'utente "
          "root di eliminare il suo file, e riprovare.";
    const struct {
        const char *what;
        mode_t folder;
        mode_t file;  // root's, at the copy's name
        QString said; // empty: the copy is made
    } cases[] = {
        {"a folder open to all, a file this user may only read", 0777, 0644, {}},
        {"a folder open to all, a file this user may not read", 0777, 0600, {}},
        {"a sticky folder, a file this user may only read", 01777, 0644, refused},
        {"a sticky folder, a file this user may write", 01777, 0666, refused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(copy);
        write("Archivio.zlv", "archivio");
        write("copia.bkp", "di root");
        ASSERT_EQ(::chmod(QFile::encodeName(path("Archivio.zlv")).constData(), 0644), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), c.file), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        CopyResult r;
        QString probed, said;
        {
            AsOtherUser other;
            ASSERT_TRUE(other.active());
            probed = told(BackupFiles::probeDestination(copy, nullptr, false));
            r = BackupFiles::copy(path("Archivio.zlv"), copy);
            said = told(r); // as that user is told
        }
        EXPECT_EQ(probed.toStdString(), c.said.toStdString());
        EXPECT_EQ(said.toStdString(), c.said.toStdString());
        EXPECT_EQ(r.ok(), c.said.isEmpty());
        EXPECT_EQ(read("copia.bkp"), c.said.isEmpty() ? "archivio" : "di root");
        EXPECT_EQ(ownerOf(copy), c.said.isEmpty() ? AsOtherUser::uid() : 0);
        EXPECT_EQ(modeOf(copy), c.said.isEmpty() ? 0644 : c.file);
        EXPECT_EQ(entries(), (QStringList{"Archivio.zlv", "copia.bkp"}));
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

TEST_F(BackupFilesTest, InterruptedCopyLeavesTheOldFileWhole)
{
    const QByteArray old(20000, 'o');
    const QByteArray fresh(500000, 'n');
    write("Archivio.zlv", old);
    write("Archivio.bkp", fresh);

    qint64 seen = 0;
    const CopyResult r = BackupFiles::copy(path("Archivio.bkp"), path("Archivio.zlv"), [&](qint64 copied) {
        seen = copied;
        return copied < 100000;
    });
    EXPECT_EQ(r.failure, CopyFailure::Other);
    EXPECT_GE(seen, 100000);
    EXPECT_LT(seen, fresh.size());
    EXPECT_EQ(read("Archivio.zlv"), old);
    EXPECT_EQ(entries(), (QStringList{"Archivio.bkp", "Archivio.zlv"}));
}

// A copy killed halfway leaves its temporary beside the copy: the next copy
// there clears it, as the program folder's are cleared, and only it: never
// another user's, nor one a run is still writing (another user's backup in
// a folder open to all).
TEST_F(BackupFilesTest, TemporaryOfACopyKilledHalfwayGoesWithTheNextCopy)
{
    write("Archivio.zlv", "archivio");
    ASSERT_TRUE(QDir(dir.path()).mkpath("copie"));
    const QStringList leftovers{".Archivio.bkp.zp-tmp.a1B2c3", ".Archivio.bkp.zp-tmp.QWERTY"};
    QStringList others{".Archivio.bkp.zp-tmp.a1B2c", "Archivio.bkp.zp-tmp.a1B2c3", ".Altro.bkp.zp-tmp.a1B2c3",
                       "Archivio.bkp.vecchio", ".Archivio.bkp.zp-tmp.inUso1"};
    for (const QString &name : leftovers + others)
        write("copie/" + name, "x");
    // One this user's run still writes.
    const int held = ::open(QFile::encodeName(path("copie/.Archivio.bkp.zp-tmp.inUso1")).constData(), O_RDONLY);
    ASSERT_TRUE(held >= 0 && ::flock(held, LOCK_EX) == 0);
    // One a live copy is writing, as the program makes it.
    QByteArray live;
    const int writing = makeTemporaryOf(path("copie/Archivio.bkp"), &live);
    ASSERT_GE(writing, 0);
    others << QFileInfo(QFile::decodeName(live)).fileName();
    std::unique_ptr<OtherUsersLock> othersInUse;
    if (::geteuid() == 0) {
        ASSERT_TRUE(AsOtherUser::openFolder(dir.path()) && AsOtherUser::openFolder(path("copie")));
        // Another user's, left by a run killed, and another being written.
        write("copie/.Archivio.bkp.zp-tmp.altrui", "x");
        ASSERT_EQ(::chown(QFile::encodeName(path("copie/.Archivio.bkp.zp-tmp.altrui")).constData(), AsOtherUser::uid(),
                          AsOtherUser::gid()),
                  0);
        othersInUse = std::make_unique<OtherUsersLock>(path("copie/.Archivio.bkp.zp-tmp.scrive"));
        ASSERT_TRUE(othersInUse->held());
        others << ".Archivio.bkp.zp-tmp.altrui"
               << ".Archivio.bkp.zp-tmp.scrive";
    }
    ASSERT_TRUE(BackupFiles::copy(path("Archivio.zlv"), path("copie/Archivio.bkp")).ok());
    ::close(held);
    ::close(writing);
    QStringList expected = others + QStringList{"Archivio.bkp"};
    expected.sort();
    EXPECT_EQ(entries("copie"), expected);
}

// A restore puts back the file every user of the folder shares: the new
// file keeps the old one's mode and access list, or, where it cannot be
// given them, the restore stops with the old file as it was and says why.
TEST_F(BackupFilesTest, RestoreKeepsTheRightsOrStops)
{
    if (!accessListsWork(dir.path()))
        GTEST_SKIP() << "no setfacl, or the disk keeps no access lists";
    const QString inUse = path("Archivio.zlv");
    write("copia", "ripristinato");
    auto prepare = [&] {
        write("Archivio.zlv", "in uso");
        ASSERT_EQ(::chmod(QFile::encodeName(inUse).constData(), 0660), 0);
        ASSERT_TRUE(addAccessList(inUse, QStringLiteral("u:nobody:rw")));
    };

    prepare();
    io::startTrace();
    ASSERT_TRUE(BackupFiles::copy(path("copia"), inUse, {}, true).ok());
    io::stopTrace();
    EXPECT_EQ(read("Archivio.zlv"), "ripristinato");
    EXPECT_TRUE(accessListOf(inUse).contains(QStringLiteral("user:65534:rw-"))) << accessListOf(inUse).toStdString();
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(inUse).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u);

    // The list gives the mode with it: no call of its own.
    EXPECT_EQ(lastTracedCall(io::Call::Fchmod), 0);
    for (const io::Call call : {io::Call::Fchown, io::Call::SetAccessList}) {
        const int at = lastTracedCall(call);
        ASSERT_GT(at, 0) << "the call is not made";
        prepare();
        struct stat before { };
        ASSERT_EQ(::stat(QFile::encodeName(inUse).constData(), &before), 0);
        io::armFault(at, io::Fault::Error, EIO);
        const CopyResult r = BackupFiles::copy(path("copia"), inUse, {}, true);
        EXPECT_EQ(r.failure, CopyFailure::AccessDenied);
        EXPECT_TRUE(io::faultHit());
        io::disarm();
        EXPECT_EQ(told(r),
                  "Il file " + inUse
                      + " non può essere sostituito: non è stato possibile dare al nuovo file i "
                        "permessi di quello attuale: il disco ha segnalato un errore di "
                        "scrittura.");
        EXPECT_EQ(read("Archivio.zlv"), "in uso");
        ASSERT_EQ(::stat(QFile::encodeName(inUse).constData(), &st), 0);
        EXPECT_EQ(st.st_ino, before.st_ino);
        EXPECT_EQ(entries(), (QStringList{"Archivio.zlv", "copia"}));
    }
}

// Root restores another user's file where the disk will not give the new one
// to that user (a server that squashes root): the file would become root's,
// so the restore stops with the file as it was, and says why.
TEST_F(BackupFilesTest, RestoreWhoseOwnerCannotBeKeptStops)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files away";
    const QString inUse = path("Archivio.zlv");
    const QByteArray name = QFile::encodeName(inUse);
    write("copia", "ripristinato");
    auto prepare = [&] {
        write("Archivio.zlv", "in uso");
        ASSERT_EQ(::chown(name.constData(), AsOtherUser::uid(), AsOtherUser::gid()), 0);
        ASSERT_EQ(::chmod(name.constData(), 0666), 0);
    };
    prepare();
    io::startTrace();
    ASSERT_TRUE(BackupFiles::copy(path("copia"), inUse, {}, true).ok());
    io::stopTrace();
    EXPECT_EQ(ownerOf(inUse), AsOtherUser::uid());
    const int at = lastTracedCall(io::Call::Fchown);
    ASSERT_GT(at, 0);

    prepare();
    struct stat before { };
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    io::armFault(at, io::Fault::Error, EPERM);
    const CopyResult r = BackupFiles::copy(path("copia"), inUse, {}, true);
    EXPECT_EQ(r.failure, CopyFailure::AccessDenied);
    EXPECT_TRUE(io::faultHit());
    io::disarm();
    EXPECT_EQ(told(r),
              "Il file " + inUse
                  + " non può essere sostituito: appartiene all'utente nobody e il nuovo file non "
                    "può essere dato a quell'utente: il disco non lo consente, e il file "
                    "passerebbe a questo utente.");
    EXPECT_EQ(read("Archivio.zlv"), "in uso");
    struct stat now { };
    ASSERT_EQ(::stat(name.constData(), &now), 0);
    EXPECT_EQ(now.st_ino, before.st_ino);
    EXPECT_EQ(now.st_uid, AsOtherUser::uid());
    EXPECT_EQ(entries(), (QStringList{"Archivio.zlv", "copia"}));
}
