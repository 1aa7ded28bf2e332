// The archive record layout and the archive file: storing and reading
// rules, counting, appending, overwriting and the safe record delete.
#include "archive/model/archivefile.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "support/people.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <functional>

namespace zp {
namespace {

using F = ArchiveField;

// Checks the fixed-width record on plain values, then the archive on real files in the program
// folder. The fixture writes raw bytes to Archivio.zlv, a test runs one ArchiveFile operation on
// them, and the result is read back as surnames, as raw bytes or as the folder's file names. The
// failure tests arm a fault in the io layer or the replace hook. Both are shared by the whole
// process, so they must be cleared before anything else opens the archive. Positions of a fault
// are measured on a run without it and then hit on a second run.
TEST(ArchiveRecordLayout, FieldsTileTheRecordAtTheirOffsets)
{
    const auto &t = archiveFields();
    EXPECT_EQ(t.size(), 48u);
    // Offsets are part of the stored format: record 3 begins at 2 * 5342 = 10684, so its Town lies
    // at 10684 + 282 = 10966, where the append test looks for it.
    EXPECT_EQ(fieldInfo(F::Town).offset, 282);
    EXPECT_EQ(fieldInfo(F::AttachedFile).offset + fieldInfo(F::AttachedFile).width, 5342);
    int multi = 0;
    for (const auto &f : t)
        multi += f.multiLine;
    EXPECT_EQ(multi, 3);
}

// `stored` is what `text` becomes in a field of `width` bytes, and `shown` is what those bytes
// read back as. The two differ where blanks are lost: "abc def" in 4 bytes is stored as "abc " and
// shown as "abc".
struct StoreCase {
    const char *what;
    QString text;
    int width;
    QByteArray stored;
    QString shown;
};

TEST(ArchiveRecordLayout, StoringAndReadingRules)
{
    const QString thirty(30, QLatin1Char('x'));
    const StoreCase cases[] = {
        {"exact width, no padding", thirty, 30, thirty.toLatin1(), thirty},
        {"one over is cut", thirty + "y", 30, thirty.toLatin1(), thirty},
        {"blanks around are trimmed", "  Rossi  ", 30, "Rossi" + QByteArray(25, ' '), "Rossi"},
        {"province cut to two", "Roma", 2, "Ro", "Ro"},
        {"line break stored as CR LF", "a\r\nb", 500, "a\r\nb" + QByteArray(496, ' '), "a\r\nb"},
        {"trailing CR LF kept", "a\r\n", 10, "a\r\n" + QByteArray(7, ' '), "a\r\n"},
        {"cut leaving a blank drops it on reading", "abc def", 4, "abc ", "abc"},
        {"cut splitting CR LF", "abc\r\nd", 4, "abc\r", "abc\r"},
        {"tabs and no-break spaces stay", "\tx\u00A0", 5, "\tx\xA0  ", "\tx\u00A0"},
        {"cp1252 letters", u"Città €"_qs, 8, "Citt\xE0 \x80 ", u"Città €"_qs},
        {"no cp1252 byte becomes ?", u"a\u4E2Db"_qs, 4, "a?b ", "a?b"},
        {"empty", "", 3, "   ", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(storedField(c.text, c.width), c.stored);
        // Reading starts from the expected bytes, not from what storedField just returned, so an
        // error in storing cannot cancel out one in reading.
        EXPECT_EQ(shownField(c.stored), c.shown);
    }
    // Starts true, so the check passes only if storedField itself reports the character it had to
    // replace by "?".
    bool ok = true;
    storedField(u"\u4E2D"_qs, 3, &ok);
    EXPECT_FALSE(ok);
}

TEST(ArchiveRecordLayout, FieldWithLeadingBlanksFromElsewhereIsShownWithout)
{
    EXPECT_EQ(shownField("   Bianchi   "), "Bianchi");
}

TEST(ArchiveRecordLayout, EveryByteRoundTrips)
{
    // Bytes 33..255 and the controls inside a field survive read and store.
    QByteArray all;
    // The blank is left out because it is the padding. The other 255 byte values remain, and 45
    // blanks fill the field up to 300.
    for (int b = 0; b < 256; ++b)
        if (b != ' ')
            all.append(char(b));
    QByteArray field = all + QByteArray(300 - all.size(), ' ');
    // Some byte values have no character in cp1252, such as 0x81. They must still come back as the
    // same byte, or merely reading a record and saving it would change it.
    EXPECT_EQ(storedField(shownField(field), 300), field);

    QByteArray raw(kArchiveRecordLength, ' ');
    // As many bytes go out as come in, so the record keeps its length and the fields after Notes
    // stay at their offsets.
    raw.replace(fieldInfo(F::Notes).offset, all.size(), all);
    const ArchiveRecord r = ArchiveRecord::fromBytes(raw);
    ArchiveRecord copy;
    for (const auto &f : archiveFields())
        copy.setField(f.field, r.field(f.field));
    // The whole record is compared, not just Notes, so a field written over its neighbour or left
    // uncopied would show here too.
    EXPECT_EQ(copy.bytes(), raw);
}

class ArchiveFileTest : public ZpTest
{
protected:
    // Writes the bytes without going through ArchiveFile, so a test can start from a state the
    // class would not produce itself. `tail` follows the last whole record and makes the length
    // something other than a multiple of the record length.
    void writeArchive(const QList<ArchiveRecord> &records, const QByteArray &tail = {})
    {
        QByteArray b;
        for (const auto &r : records)
            b += r.bytes();
        writeProgramFile("Archivio.zlv", b + tail);
    }
    // Opens the archive anew, so it sees what is on the disk and not what another ArchiveFile
    // holds. Opening also applies a journal left by a torn save: a test that wants the torn bytes
    // must take them with readProgramFile first.
    QStringList surnames()
    {
        ArchiveFile f;
        EXPECT_TRUE(f.open());
        QStringList s;
        f.forEach([&](int, const ArchiveRecord &r) {
            s << r.field(F::Surname);
            return true;
        });
        return s;
    }
    // The files of the program folder, sorted.
    QStringList folder() const
    {
        // Hidden and system entries are asked for as well, since a leftover temporary file may
        // have a dot name and a link without a target is listed only as a system entry. Folders
        // are not listed.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }
    void TearDown() override
    {
        // The hook is static and outlives the test that set it. Left in place, it would make the
        // deletes of later tests fail.
        ArchiveFile::setBeforeReplaceHook({});
        ZpTest::TearDown();
    }
};

TEST_F(ArchiveFileTest, OpenCreatesAMissingFileEmpty)
{
    ArchiveFile f;
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.count(), 0);
    EXPECT_FALSE(f.read(1));
    f.close();
    EXPECT_TRUE(QFile::exists(programFile("Archivio.zlv")));
    // The archive has no header: no records means no bytes.
    EXPECT_EQ(QFileInfo(programFile("Archivio.zlv")).size(), 0);
}

TEST_F(ArchiveFileTest, AppendOverwriteAndPositions)
{
    ArchiveFile f;
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.append(person("Uno")), 1);
    EXPECT_EQ(f.append(person("Due")), 2);
    EXPECT_EQ(f.append(person("Tre", "", "Roma")), 3);
    EXPECT_TRUE(f.write(2, person("Zwei")));
    // Positions count from 1. With three records, a write at 5 would leave a hole at 4, and 0 is
    // before the first record, so both are refused and the count stays 3.
    EXPECT_FALSE(f.write(5, person("gap")));
    EXPECT_FALSE(f.write(0, person("zero")));
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(f.read(2)->field(F::Surname), "Zwei");
    f.close();

    const QByteArray b = readProgramFile("Archivio.zlv");
    ASSERT_EQ(b.size(), 3 * 5342);
    EXPECT_EQ(b.mid(10684, 3), "Tre");  // record 3 begins at 10684
    EXPECT_EQ(b.mid(10966, 4), "Roma"); // its Town at 10966
}

TEST_F(ArchiveFileTest, TrailingPartialRecordIsNeverReadAndIsKeptBeforeAnAppendTakesItsPlace)
{
    // The file is 2 * 5342 + 100 = 10784 bytes long: two whole records and a rest of 100 that must
    // not count as a third.
    writeArchive({person("A"), person("B")}, QByteArray(100, 'z'));
    ArchiveFile f;
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.count(), 2);
    EXPECT_FALSE(f.read(3));
    f.close();
    ASSERT_TRUE(f.openForChange());
    EXPECT_EQ(f.append(person("C")), 3);
    f.close();
    const QByteArray kept = readProgramFile("Archivio.zlv.troncato");
    // The copy kept is the whole file as it was before the append, 10784 bytes, not just the 100
    // bytes about to be overwritten.
    EXPECT_EQ(kept.size(), 2 * 5342 + 100);
    EXPECT_EQ(kept.right(100), QByteArray(100, 'z'));
    // Record 3 starts where the rest began, right after record 2. Had it been put after the rest,
    // the length would be 100 more and the record out of step with its position.
    EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 3 * 5342);
    EXPECT_EQ(surnames(), QStringList({"A", "B", "C"}));
}

TEST_F(ArchiveFileTest, RemoveRecordAtEachPlace)
{
    struct Case {
        int remove;
        QStringList before, after;
    };
    // First, middle and last of three, then the only record. That last delete leaves an archive of
    // 0 bytes, not a missing file, as the folder check shows.
    const Case cases[] = {
        {1, {"A", "B", "C"}, {"B", "C"}},
        {2, {"A", "B", "C"}, {"A", "C"}},
        {3, {"A", "B", "C"}, {"A", "B"}},
        {1, {"A"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.remove);
        QList<ArchiveRecord> rs;
        for (const auto &s : c.before)
            rs << person(s);
        writeArchive(rs);
        ASSERT_TRUE(ArchiveFile::removeRecord(c.remove));
        EXPECT_EQ(surnames(), c.after);
        EXPECT_EQ(readProgramFile("Archivio.zlv").size(), c.after.size() * 5342);
        EXPECT_EQ(folder(), QStringList{"Archivio.zlv"}) << "a temporary file left";
    }
}

// Passes read hundreds of records at a time: each record must still come
// with its own number and bytes across the reads, whole or in part.
TEST_F(ArchiveFileTest, PassOverStoredBytesGivesEachRecordInOrder)
{
    const int n = 1100;
    // The record's number in eight digits, 37 as "00000037". It is written at both ends of the
    // record, so a record that is shifted or joined from two others does not match.
    auto stamp = [](int k) { return QByteArray::number(k).rightJustified(8, '0'); };
    QByteArray all;
    for (int k = 1; k <= n; ++k) {
        QByteArray r(kArchiveRecordLength, ' ');
        r.replace(0, 8, stamp(k));
        r.replace(kArchiveRecordLength - 8, 8, stamp(k));
        all += r;
    }
    writeProgramFile("Archivio.zlv", all + "tail of a damaged record");
    ArchiveFile f;
    ASSERT_TRUE(f.open());
    // From the stamp alone, through a part of the record, to the whole of it. The numbering and
    // the count must not depend on how much of each record is asked for.
    for (const qint64 prefix : {qint64(8), qint64(462), qint64(kArchiveRecordLength)}) {
        SCOPED_TRACE(prefix);
        int seen = 0;
        bool same = true;
        EXPECT_TRUE(f.forEachStored(
            [&](int k, const char *r) {
                // `seen` still holds the number of the previous record here, so k must be one
                // more. The stamp at the end is looked at only when the whole record was asked
                // for: bytes past the prefix are not to be relied on.
                same = same && k == seen + 1 && QByteArray(r, 8) == stamp(k)
                    && (prefix < kArchiveRecordLength || QByteArray(r + kArchiveRecordLength - 8, 8) == stamp(k));
                ++seen;
                return true;
            },
            prefix));
        EXPECT_TRUE(same);
        EXPECT_EQ(seen, n);
    }
    int last = 0;
    f.forEachStored(
        [&](int k, const char *) {
            // Returning false ends the pass. Record 600 is the first for which k < 600 is false,
            // so it is the last one handed over.
            last = k;
            return k < 600;
        },
        8);
    EXPECT_EQ(last, 600);
}

TEST_F(ArchiveFileTest, RemoveOutOfRangeChangesNothing)
{
    writeArchive({person("A")});
    EXPECT_FALSE(ArchiveFile::removeRecord(2));
    EXPECT_FALSE(ArchiveFile::removeRecord(0));
    EXPECT_EQ(surnames(), QStringList{"A"});
}

// Whatever lies at the name the old deletes used, or at one like the
// program's own temporaries, is neither read into the archive, nor written,
// nor removed: the delete makes a file of its own.
TEST_F(ArchiveFileTest, FilesAtTemporaryNamesAreNoBusinessOfTheDelete)
{
    // Five records against the archive's two, all with a surname of their own, so any of them
    // taken into the archive would show in the surnames.
    QByteArray stale;
    for (int i = 0; i < 5; ++i)
        stale += person("OLD").bytes();
    const struct {
        const char *what;
        std::function<void()> plant;
    } cases[] = {
        {"stale copy at Archivio.tmp", [&] { writeProgramFile("Archivio.tmp", stale); }},
        {"folder at Archivio.tmp", [&] { ASSERT_TRUE(QDir(dir.path()).mkdir("Archivio.tmp")); }},
        {"link at Archivio.tmp",
         [&] { ASSERT_TRUE(QFile::link(programFile("altrove"), programFile("Archivio.tmp"))); }},
    };
    for (const auto &c : cases) {
        // The previous case may have left a folder, a file or a link at this name. The first call
        // clears the folder, the second the file or the link.
        QDir(programFile("Archivio.tmp")).removeRecursively();
        QFile::remove(programFile("Archivio.tmp"));
        QFile::remove(programFile("altrove"));
        writeArchive({person("A"), person("B")});
        c.plant();
        const QFileInfo before(programFile("Archivio.tmp"));
        ASSERT_TRUE(ArchiveFile::removeRecord(1)) << c.what;
        EXPECT_EQ(surnames(), QStringList{"B"}) << c.what;
        const QFileInfo after(programFile("Archivio.tmp"));
        EXPECT_EQ(after.isDir(), before.isDir()) << c.what;
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.what;
        if (before.isFile() && !before.isSymLink()) {
            EXPECT_EQ(readProgramFile("Archivio.tmp"), stale) << c.what;
        }
        // The planted link points to a file that does not exist. Writing through the link would
        // create it, so its absence shows the link was not followed.
        EXPECT_FALSE(QFile::exists(programFile("altrove"))) << c.what << ": written through the link";
    }
}

TEST_F(ArchiveFileTest, FailureBeforeReplaceLeavesArchiveByteIdentical)
{
    writeArchive({person("A"), person("B"), person("C")});
    const QByteArray before = readProgramFile("Archivio.zlv");

    // Returning false makes the delete fail just before its new file takes the archive's place.
    // The old archive must then be untouched and the new file cleared away.
    ArchiveFile::setBeforeReplaceHook([] { return false; });
    EXPECT_FALSE(ArchiveFile::removeRecord(2));
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    EXPECT_EQ(folder(), QStringList{"Archivio.zlv"}) << "the temporary file left";
}

TEST_F(ArchiveFileTest, RemoveFileAndLength)
{
    EXPECT_FALSE(ArchiveFile::length());
    EXPECT_FALSE(ArchiveFile::removeFile());
    EXPECT_FALSE(QFile::exists(programFile("Archivio.zlv"))); // length() creates nothing
    writeArchive({person("A")});
    EXPECT_EQ(ArchiveFile::length(), 5342);
    EXPECT_TRUE(ArchiveFile::removeFile());
    EXPECT_FALSE(QFile::exists(programFile("Archivio.zlv")));
}

// What the system cannot tell of the archive, its journal or its lock file
// once opened (fstat failing) is a read that failed, with its reason, never
// a file that is not regular nor a number.
TEST_F(ArchiveFileTest, FilesWhoseStateCannotBeReadAreSaidAsAFailedRead)
{
    writeArchive({person("A"), person("B")});
    // Picks the file whose state cannot be read by the end of its path. "/Archivio.zlv" leaves the
    // journal and the lock alone, since their names go on after it. `tail` is held as a bare
    // pointer, so pass string literals.
    auto ending = [](const char *tail) {
        return std::function<bool(const QByteArray &)>([tail](const QByteArray &p) { return p.endsWith(tail); });
    };
    // No failure gives an empty text, which matches none of the expected sentences, so a failure
    // without a reason is caught too.
    auto said = [](const std::optional<FileProblem> &why) { return why ? describe(*why) : QString(); };
    const QString unread = QStringLiteral(" non può essere letto: il disco ha segnalato un errore di lettura.");
    const QString archive = "Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path());
    const QString journal = "Il file di recupero " + QDir::toNativeSeparators(ArchiveFile::journalPath());
    const QString lock = "Il file di blocco " + QDir::toNativeSeparators(FileLock::lockPathOf(ArchiveFile::path()));
    const struct {
        const char *what;
        std::function<bool(const QByteArray &)> of;
        std::function<QString()> call;
        QString said;
    } cases[] = {
        {"opening", ending("/Archivio.zlv"),
         [&] {
             ArchiveFile f;
             EXPECT_FALSE(f.open());
             return said(f.failure());
         },
         archive + unread},
        {"length", ending("/Archivio.zlv"),
         [&] {
             std::optional<FileProblem> why;
             EXPECT_FALSE(ArchiveFile::length(&why));
             return said(why);
         },
         archive + unread},
        {"lock", ending(".lock"),
         [&] {
             ArchiveFile f;
             EXPECT_FALSE(f.openForChange());
             return said(f.failure());
         },
         lock + unread},
        // The journal made new, whose state is read before anything is in it.
        {"new journal", ending("-journal"),
         [&] {
             ArchiveFile f;
             EXPECT_TRUE(f.open());
             const SaveOutcome saved = f.write(1, person("NUOVO"));
             EXPECT_FALSE(saved);
             return saved.failure ? describe(*saved.failure) : QString();
         },
         journal + unread},
        {"delete", ending("/Archivio.zlv"), [&] { return said(ArchiveFile::removeRecord(1).failure()); },
         archive + unread},
        // Once open, a length that cannot be read is no empty archive: an
        // append taking it for one would write over record 1.
        {"append", ending("/Archivio.zlv"),
         [&] {
             // The loop has already armed the failure, which would stop the opening itself. It is
             // lifted for the opening and armed again afterwards, so that only the append's own
             // look at the length fails.
             io::disarm();
             ArchiveFile f;
             EXPECT_TRUE(f.open());
             io::failStats(EIO, ending("/Archivio.zlv"));
             // Starts as a success, so the reason returned below can only come from the append.
             // The 0 it returns is no position, as positions start at 1.
             SaveOutcome saved = WriteOutcome::Done;
             EXPECT_EQ(f.append(person("NUOVO"), &saved), 0);
             return saved.failure ? describe(*saved.failure) : QString();
         },
         archive + unread},
        {"count and read", ending("/Archivio.zlv"),
         [&] {
             io::disarm();
             ArchiveFile f;
             EXPECT_TRUE(f.open());
             io::failStats(EIO, ending("/Archivio.zlv"));
             EXPECT_FALSE(f.read(1));
             const QString read = said(f.failure());
             EXPECT_FALSE(f.count());
             // A count that fails for the same cause must leave the same reason as the read before
             // it, neither clearing it nor turning it into another.
             EXPECT_EQ(said(f.failure()), read);
             return read;
         },
         archive + unread},
    };
    for (const auto &c : cases) {
        io::failStats(EIO, c.of);
        const QString told = c.call();
        // Must come before surnames(), which opens the archive itself and would run into the same
        // failure.
        io::disarm();
        EXPECT_EQ(told, c.said) << c.what;
        EXPECT_EQ(surnames(), (QStringList{"A", "B"})) << c.what;
        EXPECT_FALSE(QFile::exists(ArchiveFile::journalPath())) << c.what;
    }
}

// A save torn by a crash is put right by the next opening; where the
// archive's own close fails there, the failure names the archive, not the
// journal, and a journal whose state cannot be read is told as a read; the
// journal stays for the opening after, which puts the record back.
TEST_F(ArchiveFileTest, RecoveryThatFailsNamesTheFileAndTheStepAndTheNextOneApplies)
{
    // The position (from 1) of the first call `call` on the archive that
    // `run` makes, found from its trace.
    auto position = [](io::Call call, const std::function<void()> &run) {
        io::startTrace();
        run();
        io::stopTrace();
        int archive = -1;
        for (size_t i = 0; i < io::trace().size(); ++i) {
            const io::Traced &t = io::trace()[i];
            if (t.call == io::Call::Open && t.path.endsWith("/Archivio.zlv"))
                archive = t.fd;
            else if (t.call == call && t.fd >= 0 && t.fd == archive)
                return int(i) + 1;
        }
        return 0;
    };
    // New bytes at both ends of the record, so that half of it is torn.
    auto save = [] {
        ArchiveFile f;
        ASSERT_TRUE(f.open());
        f.write(1, record({{F::Surname, "NUOVO"}, {F::AttachedFile, "nuovo.pdf"}}));
    };
    auto recover = [] {
        ArchiveFile f;
        EXPECT_TRUE(f.open());
    };
    // The save dies halfway through its record, the journal on the disk.
    const QByteArray before = person("A").bytes() + person("B").bytes();
    // Leaves record 1 half new and half old with its journal beside it, the state that the next
    // opening has to put right.
    auto tornSave = [&] {
        writeProgramFile("Archivio.zlv", before);
        const int write = position(io::Call::Pwrite, save);
        // The measuring run really saved the record. The old bytes are put back so that the second
        // save starts from the same state and makes the same calls, without which the measured
        // position would point at another one.
        writeProgramFile("Archivio.zlv", before);
        io::armFault(write, io::Fault::TornCrash);
        save();
        io::disarm();
        // Both conditions are needed for the cases below to mean anything: a journal to apply and
        // an archive that differs from the old one.
        ASSERT_TRUE(QFile::exists(ArchiveFile::journalPath()));
        ASSERT_NE(readProgramFile("Archivio.zlv"), before);
    };
    tornSave();
    // This recovery uses up the torn state made just above, which served only for measuring. Each
    // case therefore makes its own.
    const int close = position(io::Call::Close, recover);
    ASSERT_GT(close, 0);
    const QString unwritten = " non può essere scritto: il disco ha segnalato un errore di scrittura.";
    const QString unread = " non può essere letto: il disco ha segnalato un errore di lettura.";
    const struct {
        const char *what;
        std::function<void()> arm;
        QString said;
        // Whether the opening's notices tell of a kept journal, not whether the journal is still
        // on the disk: after the failed opening it is there in all three cases.
        bool kept = false;
    } cases[] = {
        {"archive closed", [&] { io::armFault(close, io::Fault::Error, EIO); },
         "Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path()) + unwritten},
        {"journal's state", [] { io::failStats(EIO, [](const QByteArray &p) { return p.endsWith("-journal"); }); },
         "Il file di recupero " + QDir::toNativeSeparators(ArchiveFile::journalPath()) + unread
             + " Un salvataggio interrotto ha lasciato il file di recupero "
             + QDir::toNativeSeparators(ArchiveFile::journalPath())
             + ", che è stato conservato: finché non può essere applicato, un record dell'archivio potrebbe restare "
               "modificato in parte e l'archivio si può consultare ma non modificare. Riprovare più tardi; se il "
               "problema persiste, verificare il disco.",
         true},
        // The archive's own state, when the recovery opens it: the opening
        // to browse goes through, and says the journal is kept.
        {"archive's state",
         [] {
             // Fails only the first look at the archive's state, the one made by the recovery. The
             // counter moves only for paths that match, and the second look, made to open the file
             // for browsing, goes through.
             io::failStats(
                 EIO, [stats = 0](const QByteArray &p) mutable { return p.endsWith("/Archivio.zlv") && ++stats == 1; });
         },
         "Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path()) + unread
             + " Un salvataggio interrotto ha lasciato il file di recupero "
             + QDir::toNativeSeparators(ArchiveFile::journalPath())
             + ", che è stato conservato: finché non può essere applicato, il record 1 dell'archivio potrebbe "
               "restare modificato in parte e l'archivio si può consultare ma non modificare. Riprovare più tardi; "
               "se il problema persiste, verificare il disco.",
         true},
    };
    for (const auto &c : cases) {
        tornSave();
        c.arm();
        {
            ArchiveFile f;
            // The opening succeeds although the recovery failed: the archive can still be read,
            // and the reason is left in failure().
            EXPECT_TRUE(f.open()) << c.what;
            // Disarmed while `f` is still open, so that its own close at the end of the block
            // meets no fault.
            io::disarm();
            ASSERT_TRUE(f.failure()) << c.what;
            EXPECT_EQ(describe(*f.failure()), c.said) << c.what << ": " << describe(*f.failure()).toStdString();
            // A journal kept for later is said when the archive is opened,
            // even where the look at its name failed too.
            EXPECT_EQ(describeEach(f.notices().kept), c.kept ? c.said : QString()) << c.what;
        }
        // Kept for an opening that can finish the job, which the next one does.
        EXPECT_TRUE(QFile::exists(ArchiveFile::journalPath())) << c.what;
        recover();
        EXPECT_FALSE(QFile::exists(ArchiveFile::journalPath())) << c.what;
        // Compared byte by byte with the archive from before the save, so both ends of record 1
        // and all of record 2 must be back.
        EXPECT_EQ(readProgramFile("Archivio.zlv"), before) << c.what;
    }
}

} // namespace
} // namespace zp
