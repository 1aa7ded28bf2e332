// An archive cut mid-record by another tool: said when it is opened, its
// bytes kept in a copy beside it before anything writes over the part
// record or leaves it out, and nothing lost whichever file call fails.
#include "archive/model/archivefile.h"
#include "platform/fileio.h"
#include "support/archivefiles.h"
#include "support/iotrace.h"
#include "support/otheruser.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <sys/stat.h>

namespace zp {
namespace {

constexpr qint64 L = kArchiveRecordLength;

class PartRecordTest : public ArchiveFilesTest
{
protected:
    void TearDown() override
    {
        io::disarm();
        ArchiveFilesTest::TearDown();
    }

    // A, B and the first 1963 bytes of C, mode 0640; its bytes.
    QByteArray writeCutArchive()
    {
        const QByteArray whole = writeArchive({"A", "B", "C"});
        const QByteArray cut = whole.left(2 * L + 1963);
        writeProgramFile("Archivio.zlv", cut);
        EXPECT_EQ(::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0640), 0);
        return cut;
    }

    static QString copyName() { return ArchiveFile::path() + ".troncato"; }
};

// Each way into the archive keeps the cut file whole beside it first: an
// opening to browse, a save of a new person, a delete.
TEST_F(PartRecordTest, CutArchiveIsSaidAndKeptBesideItBeforeAnythingWritesOverThePart)
{
    const struct {
        const char *what;
        std::function<ArchiveNotices()> run;
        QStringList after;
        const char *sentenceEnd;
    } ways[] = {
        {"browse",
         [] {
             ArchiveFile a;
             EXPECT_TRUE(a.open());
             EXPECT_EQ(a.count(), 2);
             return a.notices();
         },
         {"A", "B"},
         "l'archivio è stato ridotto ai suoi record interi, e il prossimo record salvato non scriverà su quei byte."},
        {"new person",
         [] {
             ArchiveFile a;
             EXPECT_TRUE(a.openForChange());
             EXPECT_EQ(a.append(person("NUOVO")), 3);
             return a.notices();
         },
         {"A", "B", "NUOVO"},
         "l'archivio è stato ridotto ai suoi record interi, e il prossimo record salvato non scriverà su quei byte."},
        {"delete",
         [] {
             ArchiveNotices told;
             EXPECT_TRUE(ArchiveFile::removeRecord(1, {}, &told));
             return told;
         },
         {"B"},
         "l'archivio riscritto ne conterrà i soli record interi."},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        const QByteArray cut = writeCutArchive();
        const ArchiveNotices told = way.run();
        EXPECT_EQ(readProgramFile("Archivio.zlv.troncato"), cut);
        EXPECT_EQ(modeOf(copyName()), 0640u);
        EXPECT_EQ(surnames(), way.after);
        EXPECT_EQ(readProgramFile("Archivio.zlv").size() % L, 0);
        ASSERT_EQ(told.partRecord.size(), 1);
        EXPECT_EQ(describe(told.partRecord.first()).toStdString(),
                  ("Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
                   + " misura 12647 byte, che non sono un numero intero di record: dopo i suoi 2 record interi "
                     "restano 1963 byte di un record incompleto, forse perché un altro programma lo ha troncato "
                     "o ne ha copiato solo una parte. Una copia del file com'era, con quei byte, è stata "
                     "conservata in "
                   + QDir::toNativeSeparators(copyName()) + ": " + way.sentenceEnd)
                      .toStdString());
        // Told once: the archive holds whole records from then on.
        ArchiveFile again;
        ASSERT_TRUE(again.open());
        EXPECT_TRUE(again.notices().partRecord.isEmpty());
        again.close();
        EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", "Archivio.zlv.troncato"}));
        QFile::remove(copyName());
    }
}

// A copy already there, another file at its name: a second copy goes
// beside them, never over them.
TEST_F(PartRecordTest, TheCopyNeverGoesOverAFileAtItsName)
{
    writeCutArchive();
    writeProgramFile("Archivio.zlv.troncato", "di un altro");
    const QByteArray cut = readProgramFile("Archivio.zlv");
    ArchiveFile a;
    ASSERT_TRUE(a.open());
    EXPECT_EQ(readProgramFile("Archivio.zlv.troncato"), "di un altro");
    EXPECT_EQ(readProgramFile("Archivio.zlv.troncato-2"), cut);
    ASSERT_EQ(a.notices().partRecord.size(), 1);
    EXPECT_EQ(a.notices().partRecord.first().kept, copyName() + "-2");
}

// A failure or a death at each file call of a save into a cut archive:
// every byte the archive held is in it or in its copy, the save is refused
// with the reason where the copy or the cut failed, and the next opening
// finishes the job with one copy, never two.
TEST_F(PartRecordTest, FailureAtEachFileCallOfKeepingTheCutArchiveLosesNothingAndSaysSo)
{
    // The calls before the copy's are the lock's: what fails there is said
    // as the lock's.
    writeCutArchive();
    io::startTrace();
    {
        ArchiveFile probe;
        ASSERT_TRUE(probe.openForChange());
    }
    const auto &t = io::trace();
    const int firstOfCopy =
        int(std::find_if(t.begin(), t.end(), [](const io::Traced &c) { return c.call == io::Call::MakeTemporary; })
            - t.begin())
        + 1;
    io::stopTrace();
    ASSERT_LE(firstOfCopy, int(t.size()));
    for (const FileFault &fault : kEveryFileFault)
        for (int n = 1;; ++n) {
            ASSERT_LT(n, 60) << fault.what;
            SCOPED_TRACE(std::string(fault.what) + " at call " + std::to_string(n));
            for (const QString &name : folder())
                QFile::remove(programFile(name));
            const QByteArray cut = writeCutArchive();
            io::armFault(n, fault.kind, fault.error);
            ArchiveFile a;
            const bool opened = a.openForChange();
            const bool hit = io::faultHit();
            io::disarm();
            const QByteArray now = readProgramFile("Archivio.zlv");
            const QByteArray copy = QFile::exists(copyName()) ? readProgramFile("Archivio.zlv.troncato") : "";
            if (!hit) {
                EXPECT_TRUE(opened);
                EXPECT_EQ(copy, cut);
                break;
            }
            // Nothing lost: the archive as it was, or cut with its copy whole.
            EXPECT_TRUE(now == cut || (now == cut.left(2 * L) && copy == cut)) << now.size() << " " << copy.size();
            EXPECT_TRUE(copy.isEmpty() || copy == cut);
            if (opened) {
                EXPECT_EQ(now, cut.left(2 * L));
                EXPECT_EQ(copy, cut);
            } else if (fault.kind != io::Fault::Crash && n >= firstOfCopy) {
                ASSERT_TRUE(a.failure());
                EXPECT_TRUE(describe(*a.failure()).contains("restano 1963 byte di un record incompleto"))
                    << describe(*a.failure()).toStdString();
            }
            a.close();
            // The next save finds what was kept and appends after the whole records.
            ArchiveFile next;
            ASSERT_TRUE(next.openForChange());
            EXPECT_EQ(next.append(person("NUOVO")), 3);
            next.close();
            EXPECT_EQ(surnames(), (QStringList{"A", "B", "NUOVO"}));
            EXPECT_EQ(readProgramFile("Archivio.zlv.troncato"), cut);
            EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", "Archivio.zlv.troncato"}));
        }
}

// An archive whose bytes cannot be read: no copy, the archive as it was,
// and the save refused saying so.
TEST_F(PartRecordTest, ACutArchiveThatCannotBeReadIsLeftAsItWasAndTheSaveRefused)
{
    const QByteArray cut = writeCutArchive();
    io::failReads(EIO, [](const QByteArray &path) { return path.endsWith("/Archivio.zlv"); });
    ArchiveFile a;
    EXPECT_FALSE(a.openForChange());
    io::disarm();
    ASSERT_TRUE(a.failure());
    EXPECT_EQ(describe(*a.failure()).toStdString(),
              ("Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
               + " misura 12647 byte, che non sono un numero intero di record: dopo i suoi 2 record interi restano "
                 "1963 byte di un record incompleto, forse perché un altro programma lo ha troncato o ne ha copiato "
                 "solo una parte. Il file di archivio "
               + QDir::toNativeSeparators(ArchiveFile::path())
               + " non può essere letto: il disco ha segnalato un errore di lettura. L'archivio è rimasto com'era: si "
                 "può consultare ma non modificare, finché una copia non ne sarà "
                 "conservata.")
                  .toStdString());
    EXPECT_EQ(readProgramFile("Archivio.zlv"), cut);
    EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
}

} // namespace
} // namespace zp
