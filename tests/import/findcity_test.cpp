#include "archive/archivelistbox.h"
#include "archive/model/archivefile.h"
#include "import/findcity.h"
#include "platform/printer_recording.h"
#include "support/child.h"
#include "support/people.h"
#include "support/testenv.h"
#include "toolkit/picturebutton.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace zp;

namespace {

// A listed person with a few more fields the imports write.
ArchiveRecord fullPerson(const QString &surname, const QString &name, const QString &town)
{
    ArchiveRecord r = person(surname, name, town);
    r.setField(ArchiveField::BirthPlace, QStringLiteral("Luogo di ") + name);
    r.setField(ArchiveField::Province, QStringLiteral("RM"));
    // The archive's line break is CR LF; in a text box it reads back as a single LF, which the
    // family test relies on.
    r.setField(ArchiveField::FamilyStatus, QStringLiteral("uno\r\ndue"));
    return r;
}

// A stand-in caller with the boxes of a declaration window.
class Caller : public QWidget
{
    Q_OBJECT
public:
    Caller()
    {
        for (const char *name : {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtVia", "txtNum", "txtCitta",
                                 "txtQua", "txtProv", "txtCAP"}) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QLatin1String(name));
            // Every box starts with "typed", so a test can tell a box left alone from one written
            // with a blank field.
            e->setText(QStringLiteral("typed"));
        }
        // A box of several lines, left empty and not among the ten writes, so it changes only for
        // a test that adds a write for it.
        auto *memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("txtCodFisc"));
    }
    QString text(const char *name) const { return controlText(const_cast<Caller *>(this), QLatin1String(name)); }
};

// The ten boxes of the stand-in, each from its field (the town twice).
ImportWrites tenWrites()
{
    using F = ArchiveField;
    ImportWrites w;
    // Only the first entry spells out std::pair; the others take their type from it, so it has to
    // stay first or hand the spelling on.
    for (const auto &[control, field] : {std::pair{"txtCognome", F::Surname},
                                         {"txtNome", F::GivenName},
                                         {"txtLuogoNasc", F::BirthPlace},
                                         {"txtDataNasc", F::BirthDate},
                                         {"txtVia", F::Street},
                                         {"txtNum", F::HouseNumber},
                                         {"txtCitta", F::Town},
                                         {"txtQua", F::Town},
                                         {"txtProv", F::Province},
                                         {"txtCAP", F::PostCode}})
        w << importField(QLatin1String(control), field);
    return w;
}

class ImportTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        ArchiveFile f;
        // A fatal failure here leaves SetUp and keeps the test body from running on an empty
        // archive.
        ASSERT_TRUE(f.open());
        f.append(fullPerson(QStringLiteral("Verdi"), QStringLiteral("Ugo"), QStringLiteral("Torino")));  // 1
        // A surname made of blanks counts as none. The record is not listed but still uses up
        // number 2, so the numbers shown in the list have a gap.
        f.append(fullPerson(QStringLiteral("   "), QStringLiteral("Senza"), QStringLiteral("Cognome"))); // 2
        f.append(fullPerson(QStringLiteral("Rossi"), QStringLiteral("Anna"), QStringLiteral("Roma")));   // 3
        f.append(fullPerson(QStringLiteral("rossini"), QStringLiteral("Bea"), QString()));               // 4
    }
    FindCity *open(const QString &code, const ImportWrites &writes = tenWrites(),
                   const std::function<void()> &afterWrites = {})
    {
        openImportDialog(&caller, code, {writes, afterWrites});
        // Gives null if the registry holds no dialog of this type, so a test that may fail to open
        // one should check the pointer.
        auto *d = qobject_cast<FindCity *>(WindowRegistry::existing(windowname::findCity()));
        if (d)
            QApplication::setActiveWindow(d);
        return d;
    }
    // The dialog's search box and its list.
    static QLineEdit *search(FindCity *d) { return child<QLineEdit>(d, "Text1"); }
    static ArchiveListBox *list(FindCity *d) { return child<ArchiveListBox>(d, "List1"); }
    Caller caller;
};

} // namespace

TEST_F(ImportTest, ListsPersonsWithASurnameSortedWithoutCase)
{
    FindCity *d = open(QStringLiteral("KeepNascita"));
    ASSERT_TRUE(d);
    // Case is ignored in sorting: by plain character codes "rossini" would come after "Verdi". The
    // number in brackets is the place in the archive, not in the list, and an empty town leaves
    // two blanks before it.
    EXPECT_EQ(listTexts(list(d)),
              (QStringList{"Rossi Anna - Roma (Rec. 3)", "rossini Bea -  (Rec. 4)", "Verdi Ugo - Torino (Rec. 1)"}));
    EXPECT_EQ(list(d)->selectedText(), QString());
    EXPECT_TRUE(child<QLabel>(d, "lblClick")->isHidden());
}

TEST_F(ImportTest, PartialTrailingRecordIsNotListed)
{
    QFile f(ArchiveFile::path());
    ASSERT_TRUE(f.open(QIODevice::Append));
    QByteArray tail = fullPerson(QStringLiteral("Zeta"), QStringLiteral("Parziale"), QStringLiteral("Roma")).bytes();
    // Keeps just the first 100 bytes, like a write that broke off. They are added to the file
    // directly because append() takes whole records.
    tail.truncate(100);
    f.write(tail);
    f.close();
    FindCity *d = open(QStringLiteral("KeepNascita"));
    EXPECT_EQ(list(d)->count(), 3);
    EXPECT_EQ(firstEntryStartingWith(list(d), QStringLiteral("Zeta")), -1);
}

TEST_F(ImportTest, TypeAheadThenEnterImportsTheCommonTen)
{
    FindCity *d = open(QStringLiteral("KeepNascita"));
    // Becomes null when the dialog is deleted, which is how the test sees that the import closed
    // it; d itself must not be used after that.
    QPointer<FindCity> guard(d);
    search(d)->setFocus();
    // The capitals find "rossini" because the search ignores case, and the final N rules out
    // "Rossi".
    QTest::keyClicks(search(d), "ROSSIN");
    ASSERT_EQ(list(d)->selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(list(d)->selectedText(), QStringLiteral("rossini Bea -  (Rec. 4)"));
    EXPECT_FALSE(child<QLabel>(d, "lblClick")->isHidden());
    // Leaves "ROSSI", with which both Rossi and rossini begin. The first match in list order wins,
    // so Enter imports Rossi Anna and not the entry selected a moment ago.
    QTest::keyClick(search(d), Qt::Key_Backspace);
    QTest::keyClick(search(d), Qt::Key_Return);
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(caller.text("txtCognome"), QStringLiteral("Rossi"));
    EXPECT_EQ(caller.text("txtQua"), QStringLiteral("Roma"));
    EXPECT_EQ(caller.text("txtVia"), QString());     // a blank field erases what was typed
    EXPECT_EQ(caller.text("txtCodFisc"), QString()); // not in this caller's row
}

TEST_F(ImportTest, DoubleClickAndHintImportTheSamePerson)
{
    for (int way = 0; way < 2; ++way) {
        FindCity *d = open(QStringLiteral("KeepFamiglia"),
                           tenWrites() << importField(QStringLiteral("txtCodFisc"), ArchiveField::FamilyStatus));
        QPointer<FindCity> guard(d);
        // Row 2 is the third entry in sorted order, Verdi, although that person is record 1 in the
        // archive.
        list(d)->setCurrentRow(2);
        if (way == 0) {
            const QRect r = list(d)->visualRect(list(d)->currentIndex());
            // A real double click begins with a single one, so both are sent at the middle of the
            // row, to the viewport that receives the list's mouse events.
            QTest::mouseClick(list(d)->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(list(d)->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            ASSERT_FALSE(child<QLabel>(d, "lblClick")->isHidden());
            QTest::mouseClick(child<QLabel>(d, "lblClick"), Qt::LeftButton);
        }
        settle();
        EXPECT_TRUE(guard.isNull()) << way;
        EXPECT_EQ(caller.text("txtCognome"), QStringLiteral("Verdi")) << way;
        EXPECT_EQ(caller.text("txtCodFisc"), QStringLiteral("uno\ndue")) << way; // the box shows its lines
    }
}

TEST_F(ImportTest, HintReleasedElsewhereImportsNothing)
{
    FindCity *d = open(QStringLiteral("KeepNascita"));
    QPointer<FindCity> guard(d);
    list(d)->setCurrentRow(0);
    ASSERT_FALSE(child<QLabel>(d, "lblClick")->isHidden());
    QTest::mousePress(child<QLabel>(d, "lblClick"), Qt::LeftButton);
    // The point lies outside the label. The hint acts on a release over itself, so the user can
    // still back out after pressing by dragging away.
    QTest::mouseRelease(child<QLabel>(d, "lblClick"), Qt::LeftButton, {}, QPoint(-20, -20));
    settle();
    EXPECT_FALSE(guard.isNull());
    EXPECT_EQ(caller.text("txtCognome"), QStringLiteral("typed"));
}

TEST_F(ImportTest, NothingIsWrittenWithoutSelectionOrWrites)
{
    struct Case {
        QString code;
        bool withWrites;
        bool select;
        QString label; // what lblMemory holds at the pick: "" as the caller left it
    };
    // Each case takes away one condition of an import: no selection, no writes, then a label that
    // no longer equals the code the writes were given for, once by letter case and once by a
    // different text.
    for (const Case &c : {Case{QStringLiteral("KeepNascita"), true, false, {}},
                          Case{QStringLiteral("Sigla Form Chiamante"), false, true, {}},
                          // a code the writes are not for: letter case counts
                          Case{QStringLiteral("KeepNascita"), true, true, QStringLiteral("keepnascita")},
                          Case{QStringLiteral("KeepNascita"), true, true, QStringLiteral("Sigla Form Chiamante")}}) {
        FindCity *d = open(c.code, c.withWrites ? tenWrites() : ImportWrites{});
        EXPECT_EQ(child<QLabel>(d, "lblMemory")->text(), c.code);
        if (!c.label.isEmpty())
            setControlText(d, QStringLiteral("lblMemory"), c.label);
        if (c.select)
            list(d)->setCurrentRow(0);
        // Called directly, so the refusal is shown to lie in the import itself and not in a key or
        // mouse handler that held back the call.
        d->importSelected();
        EXPECT_TRUE(d->isVisible()) << c.code.toStdString();
        EXPECT_EQ(caller.text("txtCognome"), QStringLiteral("typed"));
        // The dialog stays open after a refused import, so it is closed by hand before the next
        // round opens its own.
        d->close();
        settle();
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(ImportTest, ChangedArchiveWritesNothingAndRebuildsTheList)
{
    FindCity *d = open(QStringLiteral("KeepNascita"));
    list(d)->setCurrentRow(0);                 // Rossi, record 3
    // Removing a record moves the later ones down by one. The list still says "Rec. 3" for Rossi,
    // but number 3 is now rossini, so an import that trusted the number would write the wrong
    // person.
    ASSERT_TRUE(ArchiveFile::removeRecord(1)); // Rossi is record 2 now
    d->importSelected();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(caller.text("txtCognome"), QStringLiteral("typed"));
    // One message tells the user, and the rebuilt list shows Rossi under the new number 2, ready
    // for another pick.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(list(d)->entries().value(0), QStringLiteral("Rossi Anna - Roma (Rec. 2)"));
}

// The caller's follow-up runs once, after every write and before the
// dialog closes; a dialog closed without a choice never runs it.
TEST_F(ImportTest, FollowUpRunsOnceAfterTheWrites)
{
    QStringList seen;
    // Notes two things at the moment of the call: the caller's post code, to show that the writes
    // are done, and whether the dialog is still registered, as 1 or 0.
    const auto followUp = [&] {
        seen << caller.text("txtCAP") + QLatin1Char('|')
                + QString::number(WindowRegistry::existing(windowname::findCity()) != nullptr);
    };
    FindCity *d = open(QStringLiteral("KeepMedicine"), tenWrites(), followUp);
    d->close();
    settle();
    EXPECT_TRUE(seen.isEmpty());

    d = open(QStringLiteral("KeepMedicine"), tenWrites(), followUp);
    list(d)->setCurrentRow(0);
    d->importSelected();
    settle();
    EXPECT_EQ(seen, QStringList{QStringLiteral("|1")}); // Rossi's post code is blank: the typed one is gone
    EXPECT_EQ(caller.text("txtCognome"), QStringLiteral("Rossi"));
}

TEST_F(ImportTest, CloseIconClosesOnTheNextMoveAndWritesNothing)
{
    FindCity *d = open(QStringLiteral("KeepNascita"));
    QPointer<FindCity> guard(d);
    list(d)->setCurrentRow(0);
    // Pressing swaps in the pressed picture, Picture3; the move over it then closes the dialog
    // without a release. A selected row must not turn this into an import.
    QTest::mousePress(child<QLabel>(d, "Picture1"), Qt::LeftButton);
    EXPECT_FALSE(child<QLabel>(d, "Picture3")->isHidden());
    QTest::mouseMove(child<QLabel>(d, "Picture3"), QPoint(5, 5));
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(caller.text("txtCognome"), QStringLiteral("typed"));
}

TEST_F(ImportTest, HoverCaptionsShowOverTheirIconsAndHideOnlyOverTheBackground)
{
    FindCity *d = open(QStringLiteral("KeepNascita"));
    QTest::mouseMove(child<QLabel>(d, "Picture1"), QPoint(5, 5));
    settle();
    EXPECT_TRUE(child<QLabel>(d, "Label1")->isVisible());
    QTest::mouseMove(child<PictureButton>(d, "Picture2"), QPoint(5, 5));
    settle();
    // The first caption stays visible when the pointer goes on to the second icon, so both can
    // show at once.
    EXPECT_TRUE(child<QLabel>(d, "Label2")->isVisible());
    // Other controls change nothing; the dialog's own background hides both.
    QTest::mouseMove(child<QLabel>(d, "Label2"), QPoint(3, 3));
    QTest::mouseMove(child<QLabel>(d, "lblInfo"), QPoint(3, 3));
    QTest::mouseMove(search(d), QPoint(3, 3));
    settle();
    EXPECT_TRUE(child<QLabel>(d, "Label1")->isVisible());
    EXPECT_TRUE(child<QLabel>(d, "Label2")->isVisible());
    // The point near the lower left corner has to be bare background: a control placed there would
    // take the move and the captions would stay.
    QTest::mouseMove(d, QPoint(3, d->height() - 3));
    settle();
    EXPECT_FALSE(child<QLabel>(d, "Label1")->isVisible());
    EXPECT_FALSE(child<QLabel>(d, "Label2")->isVisible());
}

TEST_F(ImportTest, PrintedListHasEveryEntryAndTheTotal)
{
    PrintRecorder recorder;
    fake.printerFactory = recorder.factory();
    // The answer is queued before the click, so that the question asked on the way to printing is
    // answered without a user.
    fake.answers = {MsgAnswer::Ok};
    FindCity *d = open(QStringLiteral("KeepNascita"));
    // Typing selects an entry but does not filter the list: with "ver" in the box all three
    // persons are still printed.
    QTest::keyClicks(search(d), "ver");
    QTest::mouseClick(child<PictureButton>(d, "Picture2"), Qt::LeftButton);
    // The button shifts while pressed, so it has to be back at its design place once the click is
    // over.
    EXPECT_EQ(child<PictureButton>(d, "Picture2")->pos(), child<PictureButton>(d, "Picture2")->designPlace());
    ASSERT_EQ(recorder.documents.size(), 1);
    const QStringList lines = recorder.last().lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("    Rossi Anna - Roma (Rec. 3)"))) << lines.join('|').toStdString();
    // The total counts the entries listed, three, and not the four records in the archive.
    EXPECT_TRUE(lines.contains(QStringLiteral("     Totale schede: 3")));
}

#include "findcity_test.moc"
