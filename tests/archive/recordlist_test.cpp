// The record list window: default and phone lists, surname type-ahead, the
// pick into the archive window, and the list printout from it.
#include "archive/archivelistbox.h"
#include "archive/archivewindow.h"
#include "archive/recordlist.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/printer_recording.h"
#include "support/people.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cerrno>
#include <functional>

namespace zp {
namespace {

using F = ArchiveField;

// Drives the list window over a small archive written to disk, by keys, clicks and direct calls,
// and reads the outcome from the list box, the archive window's boxes and the messages gathered in
// fake. The fixture writes the file first, then opens the archive window and the list window
// through the registry. The file is shared state: a built list keeps what was on disk at that
// time, while a pick reads the file again, and several tests change it between the two. Calls to
// settle() let openings and closings take effect before the checks.
class RecordListTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        QList<ArchiveRecord> rs;
        // Fillers Persona01 to Persona12. The replacements below use indexes from 0 while the
        // entries count records from 1, so rs[8] is Rec. 9. Seven fillers remain, none with a
        // phone number.
        for (int i = 1; i <= 12; ++i)
            rs << person(QString("Persona%1").arg(i, 2, 10, QChar('0')), "X", "Y");
        rs[0] = person("rossi", "Anna", "Pisa", "111");
        // Without a surname this record stays out of the default list, but its number 222 brings
        // it into the home phone list.
        rs[1] = person("", "Senza", "Cognome", "222");
        // Records 9 and 10 are equal in every field: the record number tells them apart in the
        // default list, and nothing does in a phone list.
        rs[8] = person("Bianchi", "Luca", "", "333");
        rs[9] = person("Bianchi", "Luca", "", "333");
        // Record 12: every field filled.
        ArchiveRecord full;
        // Each value carries its field's number, so a value that lands in the wrong box shows up
        // in the comparison.
        for (const auto &info : archiveFields())
            full.setField(info.field, QString("v%1").arg(int(info.field)));
        full.setField(F::Surname, "Rossi");
        full.setField(F::GivenName, "Mario");
        full.setField(F::Town, "Roma");
        full.setField(F::Notes, "a\r\nb");
        rs[11] = full;
        QByteArray b;
        for (const auto &r : rs)
            b += r.bytes();
        // Written before the windows open, because the list is filled from the file at its
        // opening.
        writeProgramFile("Archivio.zlv", b);
        archive = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
        list = qobject_cast<RecordListWindow *>(WindowRegistry::show(windowname::recordList()));
        settle();
    }
    ArchiveListBox *box() { return list->findChild<ArchiveListBox *>("List1"); }
    QLineEdit *search() { return list->findChild<QLineEdit *>("Text1"); }
    QLabel *hint() { return list->findChild<QLabel *>("lblClick"); }
    QString selected() { return box()->selectedText(); }
    // Takes the first row with exactly this text, so the upper of two equal entries. On a missing
    // text ASSERT_GE leaves this helper before row -1 is set.
    void select(const QString &text)
    {
        const int row = int(box()->entries().indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        box()->setCurrentRow(row);
    }

    ArchiveWindow *archive = nullptr;
    // box(), search() and hint() look up their widgets through this pointer at each call, so a
    // test that opens the window again has to assign it anew.
    RecordListWindow *list = nullptr;
};

TEST_F(RecordListTest, DefaultListSortedWithoutCase)
{
    const QStringList entries = listTexts(box());
    ASSERT_EQ(entries.size(), 11); // record 2 has no surname
    // The box shows them as they are listed.
    ASSERT_EQ(box()->model()->rowCount(), 11);
    // Row 10 is the last of the eleven, so the view's model and the entries agree to the end.
    EXPECT_EQ(box()->model()->index(10, 0).data().toString(), entries.last());
    EXPECT_TRUE(box()->uniformItemSizes());
    // The entries differ only in the number and are ordered as text: "1" comes before "9", so Rec.
    // 10 stands above Rec. 9.
    EXPECT_EQ(entries.first(), "Bianchi Luca -  (Rec. 10)");
    EXPECT_EQ(entries.at(1), "Bianchi Luca -  (Rec. 9)");
    // With case ignored the two surnames are equal and the given name decides, Anna before Mario.
    EXPECT_EQ(entries.at(entries.size() - 2), "rossi Anna - Pisa (Rec. 1)");
    EXPECT_EQ(entries.last(), "Rossi Mario - Roma (Rec. 12)");
    EXPECT_FALSE(hint()->isVisible());
}

TEST_F(RecordListTest, SurnameTypeAhead)
{
    // The cases build on the sorted order: "ROS" stops at the first Rossi, "rossi m" goes on into
    // the given name and passes over Anna, and "b" takes the upper Bianchi, Rec. 10. No match and
    // no text both leave nothing selected.
    const struct {
        const char *typed;
        const char *selected;
    } cases[] = {
        {"ROS", "rossi Anna - Pisa (Rec. 1)"},
        {"rossi m", "Rossi Mario - Roma (Rec. 12)"},
        {"zz", ""},
        {"b", "Bianchi Luca -  (Rec. 10)"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        search()->clear();
        QTest::keyClicks(search(), c.typed);
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(hint()->isVisible(), !QString(c.selected).isEmpty());
    }
}

// A surname stored with a no-break space (copied from a web page) sorts and
// is found as with a blank, and any space separator typed is a blank too;
// a typographic apostrophe is the typewriter's, typed or stored.
TEST_F(RecordListTest, EverySpaceSeparatorIsABlankAndEveryApostropheOneToTheSearch)
{
    // Closed first, so that the next show opens a new list on the file written below.
    list->close();
    settle();
    writeProgramFile("Archivio.zlv",
                     person("De Rossi", "Ugo", "Roma").bytes() + person(u"De\u00A0Luca"_qs, "Anna", "Pisa").bytes()
                         + person(u"D’Amato"_qs, "Rita", "Bari").bytes()
                         + person(u"D'Angelo"_qs, "Rita", "Bari").bytes());
    list = qobject_cast<RecordListWindow *>(WindowRegistry::show(windowname::recordList()));
    settle();
    const QString deLuca = u"De\u00A0Luca Anna - Pisa (Rec. 2)"_qs;
    const QString deRossi = u"De Rossi Ugo - Roma (Rec. 1)"_qs;
    const QString amato = u"D’Amato Rita - Bari (Rec. 3)"_qs;
    // By bare character codes both pairs would stand the other way round: the blank (U+0020)
    // precedes the no-break space (U+00A0), and the straight apostrophe (U+0027) the typographic
    // one (U+2019). Taken as equal, they leave L before R and m before n to decide. The entries
    // still show the characters as stored.
    EXPECT_EQ(listTexts(box()), (QStringList{amato, u"D'Angelo Rita - Bari (Rec. 4)"_qs, deLuca, deRossi}));
    // "del" finds nothing because the blank counts as a character and is not skipped.
    const struct {
        QString typed, selected;
    } cases[] = {
        {u"de"_qs, deLuca},         {u"de l"_qs, deLuca},
        {u"DE\u00A0L"_qs, deLuca},  {u"de\u3000lu"_qs, deLuca},
        {u"de\u2003r"_qs, deRossi}, {u"del"_qs, QString()},
        {u"d'am"_qs, amato},        {u"d’an"_qs, u"D'Angelo Rita - Bari (Rec. 4)"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        search()->clear();
        // Keys that bring characters no key of the test's keyboard has.
        for (QChar ch : c.typed)
            QTest::sendKeyEvent(QTest::Click, search(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(selected(), c.selected);
    }
}

// Nothing selected, at opening or after a search that finds nothing: the
// first Down selects the first entry, not the one after it.
TEST_F(RecordListTest, FirstDownSelectsTheFirstEntry)
{
    const QStringList entries = listTexts(box());
    list->activateWindow();
    // Keyboard focus takes effect in an active window, so the test waits for that before setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(list));
    box()->setFocus();
    ASSERT_EQ(selected(), "");
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(selected(), entries.first());
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(selected(), entries.at(1));

    // The second entry was selected until here. Down has to start again from the top and not go on
    // from that row.
    QTest::keyClicks(search(), "zz");
    ASSERT_EQ(selected(), "");
    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(selected(), entries.first());
    EXPECT_TRUE(hint()->isVisible());
}

TEST_F(RecordListTest, PickFillsTheArchiveWindowAndCloses)
{
    // The "M" is needed: "Rossi" alone would stop at rossi Anna, Rec. 1.
    QTest::keyClicks(search(), "Rossi M");
    QTest::keyClick(search(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::recordList()));
    for (const auto &info : archiveFields()) {
        SCOPED_TRACE(archive->box(info.field)->objectName().toStdString());
        const QString expect = info.field == F::Surname ? "Rossi"
            : info.field == F::GivenName                ? "Mario"
            : info.field == F::Town                     ? "Roma"
            : info.field == F::Notes                    ? "a\r\nb"
                                                        : QString("v%1").arg(int(info.field));
        // Compared up to the field's width, since a stored value can be no longer than its field.
        EXPECT_EQ(archive->boxText(info.field), expect.left(info.width));
    }
    EXPECT_EQ(archive->findChild<QLabel *>("lblPosizione")->text(), " 12");
    EXPECT_EQ(archive->windowTitle(), "Zelvano Pro - Scheda corrente: Mario Rossi");
}

TEST_F(RecordListTest, SameNamesPickTheirOwnRecord)
{
    select("Bianchi Luca -  (Rec. 9)");
    // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to the
    // box itself.
    const QPoint at = box()->visualRect(box()->currentIndex()).center();
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(box()->viewport(), Qt::LeftButton, {}, at);
    settle();
    EXPECT_EQ(archive->findChild<QLabel *>("lblPosizione")->text(), " 9");
}

TEST_F(RecordListTest, PhoneListAndPick)
{
    // Text left in the box shows that the pick replaces it even when the record's surname is
    // empty, as record 2's is.
    archive->setBoxText(F::Surname, "unsaved");
    search()->setText("ros");
    QTest::mouseClick(list->findChild<QWidget *>("picCasa"), Qt::LeftButton);
    EXPECT_EQ(list->shownList(), ListKind::Home);
    // Changing the list also clears the search text typed for the former one.
    EXPECT_EQ(search()->text(), "");
    EXPECT_TRUE(list->findChild<QFrame *>("Shape1")->isVisible());
    EXPECT_FALSE(list->findChild<QFrame *>("Shape2")->isVisible());
    // Records with a home number, five of twelve. The empty surname leaves a leading blank, which
    // sorts first, and the entries carry no record number, so both Bianchi read the same.
    EXPECT_EQ(listTexts(box()),
              QStringList({" Senza - Tel. Casa: 222", "Bianchi Luca - Tel. Casa: 333", "Bianchi Luca - Tel. Casa: 333",
                           "rossi Anna - Tel. Casa: 111", "Rossi Mario - Tel. Casa: v14"}));
    select(" Senza - Tel. Casa: 222");
    list->pickSelected();
    settle();
    EXPECT_EQ(archive->findChild<QLabel *>("lblPosizione")->text(), " 2");
    EXPECT_EQ(archive->boxText(F::Surname), "");
    EXPECT_EQ(archive->windowTitle(), "Zelvano Pro - Scheda corrente: Senza ");

    // Two records give the same phone entry: the lower one loads.
    list = qobject_cast<RecordListWindow *>(WindowRegistry::show(windowname::recordList()));
    list->buildPhoneList(ListKind::Home);
    select("Bianchi Luca - Tel. Casa: 333");
    list->pickSelected();
    EXPECT_EQ(archive->findChild<QLabel *>("lblPosizione")->text(), " 9");
}

TEST_F(RecordListTest, PickThatFindsNothingOrCannotOpenChangesNothing)
{
    list->pickSelected(); // nothing selected: nothing happens
    EXPECT_TRUE(fake.messages.isEmpty());

    archive->setBoxText(F::Surname, "typed");
    select("rossi Anna - Pisa (Rec. 1)");
    // Record 1 is now Altri and no other record follows, so neither the place nor a search can
    // give rossi Anna.
    writeProgramFile("Archivio.zlv", person("Altri", "", "").bytes()); // the archive changed under the list
    list->pickSelected();
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Messaggio di Errore");
    EXPECT_EQ(archive->boxText(F::Surname), "typed");
    EXPECT_TRUE(WindowRegistry::existing(windowname::recordList()));

    QFile::remove(programFile("Archivio.zlv"));
    // A directory under the archive's name exists but cannot be opened as a file, whatever rights
    // the test runs with. The file has to be removed first or mkdir would fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Archivio.zlv"));
    list->pickSelected();
    // With why: what stands in the archive's place.
    EXPECT_TRUE(fake.lastText().startsWith("Impossibile aprire l'archivio.\r\n\r\n")) << fake.lastText().toStdString();
    EXPECT_TRUE(fake.lastText().contains(QDir::toNativeSeparators(ArchiveFile::path())));
    EXPECT_EQ(selected(), "rossi Anna - Pisa (Rec. 1)");
}

// A list that cannot be read whole, at its opening or at any of its reads,
// is never offered as the archive: the box stays empty, the user is told
// why, and neither the printout nor a pick goes ahead on it. A pick whose
// read fails says so too, not that the record is gone.
TEST_F(RecordListTest, ListThatCannotBeReadWholeIsNeverShownAndSaysWhy)
{
    // Enough records that building a list takes at least three reads, so that a fault sparing two
    // still strikes. Each has a home number and no mobile one.
    QByteArray many;
    for (int i = 1; i <= 1200; ++i)
        many += person(QString("P%1").arg(i, 4, 10, QChar('0')), "N", "T", "06 1").bytes();
    writeProgramFile("Archivio.zlv", many);
    const QString archiveFile = theFile("file di archivio", ArchiveFile::path());
    const QString unread = "Impossibile leggere l'archivio.\r\n\r\n" + archiveFile;
    // Gives back a function instead of arming the fault at once, so each case can arm it just
    // before the read it is meant for. The argument is the number of reads let through first: 0
    // fails the first, 2 the third.
    auto readFails = [](int spared) {
        return [spared] {
            io::failReads(
                EIO, [](const QByteArray &path) { return path.endsWith("/Archivio.zlv"); }, spared);
        };
    };
    const struct {
        const char *what;
        std::function<void()> fail;
        QString said;
    } faults[] = {
        {"opening", [] { io::armFault(1, io::Fault::Error, EIO); }, unread + " non può essere "},
        {"first read", readFails(0), unread + " non può essere letto: il disco ha segnalato un errore di lettura."},
        {"second read", readFails(1), unread + " non può essere letto: il disco ha segnalato un errore di lettura."},
        {"third read", readFails(2), unread + " non può essere letto: il disco ha segnalato un errore di lettura."},
    };
    for (ListKind kind : {ListKind::Default, ListKind::Home, ListKind::Mobile})
        for (const auto &f : faults) {
            SCOPED_TRACE(std::string(f.what) + " of list " + std::to_string(int(kind)));
            list->buildPhoneList(kind);
            // A good build comes first, so the empty box after the fault is the failure's doing.
            // The mobile list is empty either way, and there the message is what tells.
            ASSERT_EQ(box()->count(), kind == ListKind::Mobile ? 0 : 1200);
            fake.messages.clear();
            f.fail();
            list->buildPhoneList(kind);
            // Disarmed before the checks, so that the print click and the next round's good build
            // meet no fault.
            io::disarm();
            EXPECT_EQ(box()->count(), 0);
            EXPECT_TRUE(fake.lastText().startsWith(f.said)) << fake.lastText().toStdString();
            EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Messaggio di Errore");
            const QString said = fake.lastText();
            // Printed, it would be a list of nobody: the failure is said again.
            fake.messages.clear();
            QTest::mouseClick(list->findChild<QWidget *>("Picture2"), Qt::LeftButton);
            ASSERT_EQ(fake.messages.size(), 1);
            EXPECT_EQ(fake.lastText(), said);
        }
    // A pick whose read fails, straight or in the search that follows.
    for (int spared : {0, 2}) {
        list->buildPhoneList(ListKind::Default);
        select("P0700 N - T (Rec. 700)");
        archive->setBoxText(F::Surname, "typed");
        fake.messages.clear();
        readFails(spared)();
        // The first 699 records, one replacement and the records from 701 on: the length is
        // unchanged and the others keep their numbers.
        if (spared) // the record the list names changed: the search reads on from record 1
            writeProgramFile("Archivio.zlv",
                             many.left(699 * kArchiveRecordLength) + person("X").bytes()
                                 + many.mid(700 * kArchiveRecordLength));
        list->pickSelected();
        io::disarm();
        EXPECT_EQ(fake.lastText(), unread + " non può essere letto: il disco ha segnalato un errore di lettura.");
        EXPECT_EQ(archive->boxText(F::Surname), "typed");
        EXPECT_TRUE(WindowRegistry::existing(windowname::recordList()));
        // The next round needs P0700 in its place again.
        writeProgramFile("Archivio.zlv", many);
    }
}

TEST_F(RecordListTest, PrintsTheListOnShow)
{
    PrintRecorder recorder;
    fake.printerFactory = recorder.factory();
    // Record 12 has every field filled, so the file is emptied while the fax list is built. It is
    // put back before the click: the refusal then comes from the list on show, not from the file.
    const QByteArray saved = readProgramFile("Archivio.zlv");
    writeProgramFile("Archivio.zlv", {});
    list->buildPhoneList(ListKind::Fax);
    writeProgramFile("Archivio.zlv", saved);
    QTest::mouseClick(list->findChild<QWidget *>("Picture2"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), "La lista non contiene alcun record.");
    list->buildPhoneList(ListKind::Home);
    QTest::mouseClick(list->findChild<QWidget *>("Picture2"), Qt::LeftButton);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Stampa lista schede");
    // One document after two clicks: the refused one printed nothing.
    ASSERT_EQ(recorder.documents.size(), 1);
    EXPECT_TRUE(recorder.last().lines().contains("     Totale schede: 5"));
    EXPECT_EQ(recorder.last().title, "Elenco schede - Telefono casa"); // the job's name: the list on show
}

TEST_F(RecordListTest, CloseIconClosesAtTheNextMove)
{
    QWidget *closeIcon = list->findChild<QWidget *>("Picture1");
    // The press shows Picture3 and leaves the window open; the close comes with the mouse move
    // over Picture3.
    QTest::mousePress(closeIcon, Qt::LeftButton);
    EXPECT_TRUE(list->findChild<QWidget *>("Picture3")->isVisible());
    EXPECT_TRUE(WindowRegistry::existing(windowname::recordList()));
    QTest::mouseMove(list->findChild<QWidget *>("Picture3"), QPoint(5, 5));
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::recordList()));
}

TEST_F(RecordListTest, PrintCaptionPressesMoveTheIconAndReleasePutsItBack)
{
    auto *icon = list->findChild<QWidget *>("Picture2");
    QWidget *caption = list->findChild<QWidget *>("Label2");
    const QPoint design = icon->pos();
    QTest::mousePress(caption, Qt::LeftButton);
    EXPECT_EQ(icon->pos(), design + QPoint(tw(20), tw(20)));
    // A second press without a release, with the other button, adds its own step: 20 twips twice
    // each way.
    QTest::mousePress(caption, Qt::RightButton);
    EXPECT_EQ(icon->pos(), design + 2 * QPoint(tw(20), tw(20)));
    // Queued before the release, so that a question it brings up is answered with Cancel.
    fake.answers = {MsgAnswer::Cancel};
    QTest::mouseRelease(caption, Qt::LeftButton);
    // One release undoes both presses: the icon returns to its design place, not one step back.
    EXPECT_EQ(icon->pos(), design);
}

TEST_F(RecordListTest, OpenedByTheArchiveWindowsFindCommand)
{
    // SetUp has already opened the list. Left open, it would be found below even if the command
    // did nothing.
    list->close();
    settle();
    archive->findChild<QAction *>("mnuTrova")->trigger();
    QWidget *w = WindowRegistry::existing(windowname::recordList());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
}

} // namespace
} // namespace zp
