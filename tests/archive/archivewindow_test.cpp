// The archive window: pages, browsing, maintenance and field entry, driven
// through real key and mouse events where the user would use them.
#include "archivefixture.h"
#include "support/provincekeys.h"
#include "toolkit/provinces.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace zp {
namespace {

using ArchiveWindowTest = ArchiveTest;

// A new record with "R" left in its province box: the completed "A" gone.
QComboBox *typeHalfProvince(ArchiveWindow *w)
{
    // The surname makes the record worth saving: a wholly blank one is refused for a different
    // reason, which would hide the province's message.
    QTest::keyClicks(w->box(ArchiveField::Surname), "Rossi");
    auto *prov = child<QComboBox>(w, "txtProv");
    prov->setFocus();
    // R completes to "RA" with the "A" selected, so Delete takes away just that letter and leaves
    // "R", which is no sigla by itself.
    QTest::keyClick(prov, Qt::Key_R);
    QTest::keyClick(prov, Qt::Key_Delete);
    EXPECT_EQ(prov->currentText(), "R");
    return prov;
}

// A freshly opened window stands on a new record: the position is empty, the button of the page in
// view is disabled and the others are ready to be clicked.
TEST_F(ArchiveWindowTest, OpensEmptyOnThePersonalPage)
{
    ArchiveWindow *w = open();
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Archivio Dati");
    EXPECT_EQ(pos(w), "");
    EXPECT_FALSE(child<QPushButton>(w, "cmdAnagrafe")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(w, "cmdRecapiti")->isEnabled());
    EXPECT_TRUE(child<QWidget>(w, "picAnagrafe")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->box(F::Surname));
    auto *prov = child<QComboBox>(w, "txtProv");
    // The list is in alphabetical order and runs from index 0 to 109, so the two ends and one item
    // between them show both its order and its extent.
    ASSERT_EQ(prov->count(), 110);
    EXPECT_EQ(prov->itemText(0), "AG");
    EXPECT_EQ(prov->itemText(5), "AQ");
    EXPECT_EQ(prov->itemText(109), "VV");
    // Every single-line box is as high as the province box.
    EXPECT_EQ(w->box(F::CreditCardExpiry)->height(), prov->height());
}

// Changing page hides boxes without emptying them, and puts the focus in the first box of the page
// that comes into view. The surname typed at the start must still be there after a tour of the
// four pages, with no save in between.
TEST_F(ArchiveWindowTest, PagesKeepTheBoxesAndMoveTheFocus)
{
    ArchiveWindow *w = open();
    QTest::keyClicks(w->box(F::Surname), "Rossi");
    QTest::mouseClick(child<QPushButton>(w, "cmdDocumenti"), Qt::LeftButton);
    EXPECT_TRUE(child<QWidget>(w, "picDocumenti")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "picAnagrafe")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->box(F::IdCardNumber));
    EXPECT_FALSE(child<QPushButton>(w, "cmdDocumenti")->isEnabled());
    QTest::mouseClick(child<QPushButton>(w, "cmdQualita"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->box(F::MaritalStatus));
    QTest::mouseClick(child<QPushButton>(w, "cmdRecapiti"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->box(F::Email));
    QTest::mouseClick(child<QPushButton>(w, "cmdAnagrafe"), Qt::LeftButton);
    EXPECT_EQ(w->boxText(F::Surname), "Rossi");
}

// The browse commands take their starting point from the position label, so the test writes the
// label itself and can start from numbers the archive does not have. With three records, a number
// past the end lands on the last one: next from 9 gives 3, and previous from 4 or from 9 gives 3
// as well. From an empty position both next and previous go to record 1.
TEST_F(ArchiveWindowTest, BrowseTable)
{
    writeArchive({"A", "B", "C"});
    ArchiveWindow *w = open();
    struct Step {
        const char *action;
        const char *before;
        const char *after;
        const char *surname;
    };
    const Step steps[] = {
        {"mnuSuccessivo", "", " 1", "A"},   {"mnuPrecedente", "", " 1", "A"},   {"mnuSuccessivo", " 1", " 2", "B"},
        {"mnuSuccessivo", " 3", " 3", "C"}, {"mnuSuccessivo", " 9", " 3", "C"}, {"mnuPrecedente", " 1", " 1", "A"},
        {"mnuPrecedente", " 4", " 3", "C"}, {"mnuPrecedente", " 9", " 3", "C"}, {"mnuPrecedente", " 2", " 1", "A"},
        {"mnuPrimo", " 3", " 1", "A"},      {"mnuUltimo", "", " 3", "C"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(std::string(s.action) + " from '" + s.before + "'");
        w->findChild<QLabel *>("lblPosizione")->setText(s.before);
        // Browsing drops unsaved typing without asking. The text put here must give way to the
        // record's surname, even when the number stays the same, as with next from 3.
        w->setBoxText(F::Surname, "typed, not saved");
        trigger(w, s.action);
        EXPECT_EQ(pos(w), s.after);
        EXPECT_EQ(w->boxText(F::Surname), s.surname);
        // A single arg fills both %1 marks, so for surname "B" the caption ends in "NB B": the
        // given name comes first, then the surname.
        EXPECT_EQ(w->windowTitle(), QString("Zelvano Pro - Scheda corrente: N%1 %1").arg(s.surname));
    }
    // Running into either end of the archive is silent, as is the loss of the typing: the eleven
    // steps raise no message at all.
    EXPECT_TRUE(fake.messages.isEmpty());
}

// With no records, asking for the first one says so, while next and previous do nothing and stay
// silent.
TEST_F(ArchiveWindowTest, BrowsingAnEmptyArchive)
{
    ArchiveWindow *w = open();
    QTest::mouseClick(child<QPushButton>(w, "cmdPrimo"), Qt::LeftButton);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Attenzione:");
    EXPECT_EQ(fake.lastText(), "L'archivio non contiene alcuna scheda.");
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Inserimento nuova scheda");
    // Looking for the first record leaves an archive file behind even when there was none, unlike
    // asking for the size, which creates nothing.
    EXPECT_TRUE(QFile::exists(programFile("Archivio.zlv")));
    trigger(w, "mnuSuccessivo");
    trigger(w, "mnuPrecedente");
    // The count is still the one message of the first command, so neither of the two commands
    // above added another.
    EXPECT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(pos(w), "");
}

// The space between given name and surname stays in the caption even when a name is blank. "Rossi"
// without a given name therefore follows two spaces, and a record with both names blank ends the
// caption in two spaces.
TEST_F(ArchiveWindowTest, CaptionWithBlankNames)
{
    // Records lie end to end in the file with nothing before or between them, so joining the bytes
    // of two records makes a valid archive.
    QByteArray b = person("Rossi").bytes() + person("").bytes();
    writeProgramFile("Archivio.zlv", b);
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Scheda corrente:  Rossi");
    trigger(w, "mnuUltimo");
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Scheda corrente:  ");
}

// A province left half typed is said before the record is written, with
// the focus back in its box, and the record waits for a sigla.
TEST_F(ArchiveWindowTest, SaveWaitsForAHalfTypedProvince)
{
    ArchiveWindow *w = open();
    QComboBox *prov = typeHalfProvince(w);
    settle();
    // Whatever the box said during the typing is dropped here, so that the count below covers the
    // save alone.
    fake.messages.clear();
    QTest::mouseClick(child<QWidget>(w, "imgSalva"), Qt::LeftButton);
    settle();
    ASSERT_EQ(fake.messages.size(), 1) << fake.lastText().toStdString();
    EXPECT_TRUE(fake.lastText().contains("\"R\" non è la sigla di una provincia")) << fake.lastText().toStdString();
    EXPECT_TRUE(fake.lastText().contains("prima di proseguire"));
    EXPECT_TRUE(prov->hasFocus());
    // The refusal comes before the archive is touched: the file is not even created.
    EXPECT_FALSE(QFile::exists(programFile("Archivio.zlv")));

    // The M lands after the "R" still in the box and makes "RM", a real sigla, so the same click
    // now goes through.
    QTest::keyClick(prov, Qt::Key_M);
    QTest::mouseClick(child<QWidget>(w, "imgSalva"), Qt::LeftButton);
    settle();
    // One message for the refused save and one for the save that succeeded; correcting the
    // province adds none.
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.lastText(), "La scheda n.  1 è stata inserita in archivio.");
}

// Salva and Stampa, by click, by key and by menu, from the province's page
// or another: each waits for a sigla, saying it with the province's page
// shown and the focus in its box, where the next keys go.
TEST_F(ArchiveWindowTest, SaveAndPrintWaitForAHalfTypedProvinceWithItsBoxInView)
{
    // The five ways to save or print are crossed with three pages, which gives fifteen runs. The
    // two shortcuts go to whichever widget has the focus, as they would from the keyboard, and so
    // do not use the window passed to them.
    const struct {
        const char *what;
        std::function<void(ArchiveWindow *)> act;
    } acts[] = {
        {"Salva clicked", [](ArchiveWindow *w) { QTest::mouseClick(child<QWidget>(w, "imgSalva"), Qt::LeftButton); }},
        {"Ctrl+S",
         [](ArchiveWindow *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }},
        {"the menu's Salva", [](ArchiveWindow *w) { trigger(w, "mnuSalva"); }},
        {"Stampa clicked", [](ArchiveWindow *w) { QTest::mouseClick(child<QWidget>(w, "imgStampa"), Qt::LeftButton); }},
        {"Ctrl+P",
         [](ArchiveWindow *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier); }},
    };
    for (const auto &a : acts) {
        for (const char *page : {"cmdAnagrafe", "cmdRecapiti", "cmdDocumenti"}) {
            SCOPED_TRACE(std::string(a.what) + " from " + page);
            ArchiveWindow *w = open();
            QComboBox *prov = typeHalfProvince(w);
            // From the province's own page this click changes nothing, because the button of the
            // page in view is disabled. From the other two it hides the box that holds the "R",
            // and the command has to bring it back.
            QTest::mouseClick(child<QWidget>(w, page), Qt::LeftButton);
            settle();
            // Leaving the box or its page may already have raised a message, so the list is
            // emptied to count just what the command says.
            fake.messages.clear();
            a.act(w);
            settle();
            ASSERT_EQ(fake.messages.size(), 1) << fake.lastText().toStdString();
            EXPECT_TRUE(fake.lastText().contains("\"R\" non è la sigla di una provincia"))
                << fake.lastText().toStdString();
            EXPECT_TRUE(fake.lastText().contains("prima di proseguire"));
            // Focus alone would not be enough: the page has to be switched back too, or the user
            // would be typing into a box out of sight.
            EXPECT_TRUE(prov->isVisible());
            EXPECT_TRUE(prov->hasFocus());
            EXPECT_FALSE(QFile::exists(programFile("Archivio.zlv")));
            // The key goes to the focus widget and not to the box by name, so "RM" proves that the
            // focus is really there and that the "R" was kept with the cursor after it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
            EXPECT_EQ(prov->currentText(), "RM");
            // The window is closed so that the next combination opens a new one, with empty boxes
            // and the first page in view.
            WindowRegistry::closeAll();
            settle();
        }
    }
}

// The position decides what a save does. While it is empty the record is added and takes the next
// number; once a number is shown, that record is written over in place.
TEST_F(ArchiveWindowTest, SaveNewThenShownRecord)
{
    ArchiveWindow *w = open();
    // With all the boxes blank there is nothing to save: the command is refused and no file
    // appears.
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Salvataggio non applicabile");
    EXPECT_FALSE(QFile::exists(programFile("Archivio.zlv")));

    // The blanks around the name are there to be trimmed: the file must hold "Mario" and the
    // caption must not begin with extra spaces.
    QTest::keyClicks(w->box(F::GivenName), "  Mario ");
    w->setBoxText(F::Notes, "uno\r\ndue");
    w->setBoxText(F::Province, "MI");
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastText(), "La scheda n.  1 è stata inserita in archivio.");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Salvataggio terminato");
    EXPECT_EQ(pos(w), " 1");
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Scheda corrente: Mario ");
    QByteArray b = readProgramFile("Archivio.zlv");
    // One record takes 5342 bytes. The check is fatal because the offsets below make sense only in
    // a record of that size.
    ASSERT_EQ(b.size(), 5342);
    // Fields have a fixed place and width and are filled up with spaces: the given name takes 30
    // bytes from offset 30, so the 5 letters of "Mario" are followed by 25 spaces.
    EXPECT_EQ(b.mid(30, 30), "Mario" + QByteArray(25, ' '));
    // The line break is stored as carriage return and line feed, so the two words of three letters
    // take 8 bytes.
    EXPECT_EQ(b.mid(2712, 8), "uno\r\ndue");
    EXPECT_EQ(b.mid(312, 2), "MI");

    w->setBoxText(F::Surname, "Rossi");
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastText(), "Le modifiche apportate alla scheda n.  1 sono state inserite in archivio.");
    // The size has not doubled to 10684, so the second save replaced record 1 and did not append a
    // copy.
    EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 5342);
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Scheda corrente: Mario Rossi");
}

// A record put in the boxes and read back must give the same bytes, or saving a record merely
// looked at would alter it. No-break spaces are the hard case, because the plain text of a Qt text
// document has ordinary spaces in their place.
TEST_F(ArchiveWindowTest, ShowingAndSavingARecordKeepsEveryFieldByteForByte)
{
    ArchiveWindow *w = open();
    ArchiveRecord r;
    // Each field gets a no-break space in the middle and one at the end, where trimming could
    // remove it. The multi-line fields also carry a tab.
    for (const auto &info : archiveFields())
        r.setField(info.field, info.multiLine ? u"x\t\u00A0y\u00A0"_qs : u"x\u00A0y\u00A0"_qs);
    // A no-break space stays one in the multi-line boxes too, also at the end.
    r.setField(F::Notes, u"uno\u00A0due\r\n\u00A0tre\r\n"_qs);
    w->loadRecord(r);
    EXPECT_EQ(w->recordFromBoxes().bytes(), r.bytes());
}

TEST_F(ArchiveWindowTest, SaveOfAVanishedRecordIsRefusedAndKeepsTheTyping)
{
    writeArchive({"A", "B", "C"});
    ArchiveWindow *w = open();
    trigger(w, "mnuUltimo");
    // The file changes behind the window's back: the window still shows record 3, but the archive
    // now ends at record 1.
    writeArchive({"A"}); // the archive shrank meanwhile
    w->setBoxText(F::GivenName, "edited");
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(fake.lastText(), "Impossibile salvare le modifiche.");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Messaggio di Errore");
    // The file still holds one record: the save neither appended the edited one nor stretched the
    // file to reach the third place.
    EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 5342);
    EXPECT_EQ(w->boxText(F::GivenName), "edited");
    // Number 3 no longer names a record, so the position is emptied, while the boxes keep what was
    // typed.
    EXPECT_EQ(pos(w), "");
}

TEST_F(ArchiveWindowTest, SaveFailureKeepsBoxesAndNumber)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("Archivio.zlv")); // cannot be opened as a file
    ArchiveWindow *w = open();
    w->setBoxText(F::Surname, "Rossi");
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.beeps, 1);
    // The message gives the actual obstacle, a folder in the file's place, with its path written
    // in the platform's own separators.
    EXPECT_EQ(fake.lastText(),
              "Il Sistema non permette di salvare i dati.\r\n\r\nAl posto del file di archivio "
                  + QDir::toNativeSeparators(programFile("Archivio.zlv"))
                  + " c'è una cartella: eliminarla o rinominarla e riprovare.");
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::None);
    // A failed save must not hand out a number: the record is still a new one, and the typing is
    // there for another try.
    EXPECT_EQ(pos(w), "");
    EXPECT_EQ(w->boxText(F::Surname), "Rossi");
}

TEST_F(ArchiveWindowTest, DeleteRecordShowsThePreviousOne)
{
    writeArchive({"A", "B", "C"});
    ArchiveWindow *w = open();
    // Nothing has been browsed yet, so the position is empty and there is no record to delete. The
    // command says so and stops.
    trigger(w, "mnuElimina");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Nessuna scheda corrente");

    trigger(w, "mnuSuccessivo");
    trigger(w, "mnuSuccessivo"); // record 2
    bool fullBinShown = false;
    // The full bin is in view while the closing message is up and is gone afterwards, so it can be
    // checked only from inside the message.
    fake.onMessage = [&](const RecordedMessage &m) {
        if (m.title == "Zelvano Pro - Scheda eliminata")
            fullBinShown =
                w->findChild<QLabel *>("imgPieno")->isVisible() && !w->findChild<QWidget *>("imgVuoto")->isVisible();
    };
    // One No is queued, for the first question. Once the queue is used up, questions are answered
    // Yes, which is what the second deletion relies on.
    fake.answers = {MsgAnswer::No};
    trigger(w, "mnuElimina");
    EXPECT_EQ(fake.lastText(), "Si vuole proprio cancellare la scheda n.  2 ?");
    EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 3 * 5342);

    trigger(w, "mnuElimina"); // Yes
    EXPECT_EQ(fake.lastText(), "La cancellazione è terminata con successo.");
    EXPECT_TRUE(fullBinShown);
    EXPECT_TRUE(w->findChild<QWidget *>("imgVuoto")->isVisible());
    // After record 2 of three is deleted the window shows the one before it, record 1, and not the
    // old third record that has moved into second place.
    EXPECT_EQ(pos(w), " 1");
    EXPECT_EQ(w->boxText(F::Surname), "A");
    EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 2 * 5342);
    EXPECT_EQ(folder(), QStringList{"Archivio.zlv"}) << "a temporary file left";

    // Deleting the only record leaves a new blank record.
    writeArchive({"X"});
    // The archive was rewritten from outside, so the window has to load its record before there is
    // a current one to delete.
    trigger(w, "mnuPrimo");
    trigger(w, "mnuElimina");
    EXPECT_EQ(fake.lastText(), "La cancellazione è terminata con successo.");
    EXPECT_EQ(pos(w), "");
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Inserimento nuova scheda");
    // The archive file stays, empty, when its last record goes; removing the file itself is the
    // job of another command.
    EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 0);
}

TEST_F(ArchiveWindowTest, DeleteFailureChangesNothing)
{
    writeArchive({"A", "B"});
    ArchiveWindow *w = open();
    trigger(w, "mnuUltimo");
    // The hook runs just before the new file takes the place of the archive. Returning false makes
    // the deletion fail at that last step, with the old file still whole.
    ArchiveFile::setBeforeReplaceHook([] { return false; });
    trigger(w, "mnuElimina");
    // The hook is static and would outlast this test, so it is taken off at once, before the
    // checks.
    ArchiveFile::setBeforeReplaceHook({});
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Impossibile cancellare la scheda");
    EXPECT_EQ(fake.beeps, 1);
    // Position and size are as before: record 2 is still the current one and both records are in
    // the file.
    EXPECT_EQ(pos(w), " 2");
    EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 2 * 5342);
}

TEST_F(ArchiveWindowTest, ReadOnlyArchiveIsBrowsedButNeitherSavedNorDeleted)
{
    writeArchive({"A", "B"});
    const QByteArray before = readProgramFile("Archivio.zlv");
    // The file can still be read, so browsing works; what has to fail is each of the three
    // commands that would change it.
    QFile::setPermissions(programFile("Archivio.zlv"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    ArchiveWindow *w = open();
    trigger(w, "mnuUltimo");
    EXPECT_EQ(w->boxText(F::Surname), "B");
    w->setBoxText(F::GivenName, "edited");
    // Each says the file and what stops it, never a general advice.
    const QString readOnly = "Il file di archivio " + QDir::toNativeSeparators(programFile("Archivio.zlv"))
        + " non può essere modificato: è contrassegnato di sola lettura, e il contrassegno vale per ogni utente. "
          "Togliere il contrassegno di sola lettura, ridando la scrittura a questo utente, e riprovare.";
    // Save, record deletion and archive deletion each open with their own sentence and share the
    // explanation of the flag, so the user learns both what failed and why.
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastText(), "Il Sistema non permette di salvare i dati.\r\n\r\n" + readOnly);
    trigger(w, "mnuElimina");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Impossibile cancellare la scheda");
    EXPECT_EQ(fake.lastText(), "Il Sistema non permette di cancellare i dati.\r\n\r\n" + readOnly);
    trigger(w, "mnuCaput");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Impossibile cancellare");
    EXPECT_EQ(fake.lastText(), "Il Sistema non permette di eliminare l'archivio.\r\n\r\n" + readOnly);
    // Comparing the bytes and not just the size also catches a write that changed the contents and
    // left the length alone.
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    EXPECT_EQ(pos(w), " 2");
    // Write permission is given back at the end, because on Windows a file marked read-only cannot
    // be deleted.
    QFile::setPermissions(programFile("Archivio.zlv"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ArchiveWindowTest, DeleteArchiveAndSize)
{
    ArchiveWindow *w = open();
    // Asking for the size of an archive that does not exist is refused, and must not create the
    // file as a side effect.
    trigger(w, "mnuDimensioni");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Accesso negato");
    EXPECT_FALSE(QFile::exists(programFile("Archivio.zlv")));

    // Here the file is missing, not protected, so the message gives both possible causes in place
    // of the precise one used for a read-only file.
    trigger(w, "mnuCaput");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Impossibile cancellare");
    EXPECT_EQ(fake.lastText(),
              "Il Sistema non permette di eliminare l'archivio.\r\n\r\nIl file potrebbe non "
              "esistere o essere protetto.");

    writeArchive({"A"});
    trigger(w, "mnuDimensioni");
    // The number of records follows from the size: 5342 bytes at 5342 a record make 1.
    EXPECT_TRUE(fake.lastText().startsWith(
        "Il file di archivio misura 5342 byte e contiene 1 record.\r\n\r\nIl suo percorso è "));
    // The path as it is: a name in capitals would be another file here.
    EXPECT_TRUE(fake.lastText().endsWith(QStringLiteral("Il suo percorso è ") + ArchiveFile::path()));
    EXPECT_TRUE(ArchiveFile::path().endsWith(QStringLiteral("/Archivio.zlv")));

    // A record is brought into the boxes first, so that finding them blank after the archive is
    // deleted means they were really cleared.
    trigger(w, "mnuUltimo");
    fake.answers = {MsgAnswer::No};
    trigger(w, "mnuCaput");
    EXPECT_TRUE(QFile::exists(programFile("Archivio.zlv")));
    // No answer is queued this time, so the question gets a Yes and the file goes.
    trigger(w, "mnuCaput");
    EXPECT_FALSE(QFile::exists(programFile("Archivio.zlv")));
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Cancellazione terminata");
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Inserimento nuova scheda");
    EXPECT_EQ(w->boxText(F::Surname), "");
}

TEST_F(ArchiveWindowTest, ClosingShowsTheMainWindowAndReopensEmpty)
{
    // Shared, not a local: closing the windows after the test shows the main
    // window again.
    auto mainShown = std::make_shared<bool>(false);
    // The archive window brings up the main window through the registry when it closes. A plain
    // widget is enough here, since what matters is that its maker was called.
    WindowRegistry::add(windowname::main(), [mainShown] {
        *mainShown = true;
        return new QWidget;
    });
    writeArchive({"A"});
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    trigger(w, "mnuChiudi");
    settle();
    EXPECT_TRUE(*mainShown);
    // The closed window must be out of the registry, or opening it again would bring back the old
    // one with its record.
    EXPECT_FALSE(WindowRegistry::existing(windowname::archive()));
    // The old pointer must not be used after the close, so it takes the new window, which starts
    // without the record shown before.
    w = open();
    EXPECT_EQ(pos(w), "");
    EXPECT_EQ(w->boxText(F::Surname), "");
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Archivio Dati");
}

// Enter moves along a chosen path through the boxes, which may differ from the one Tab takes.
// These are single steps of that path, each started by putting the focus in the box directly.
TEST_F(ArchiveWindowTest, EnterTable)
{
    ArchiveWindow *w = open();
    const struct {
        F from, to;
    } table[] = {
        {F::Surname, F::GivenName},
        {F::Town, F::Province},
        {F::Province, F::PostCode},
        {F::Company, F::Notes},
        {F::ProfessionalQualifications, F::MaritalStatus},
        {F::WebPage, F::Email},
        {F::CreditCardExpiry, F::IdCardNumber},
        {F::PensionCertificateNumber, F::ProfessionalQualifications},
        {F::Associations, F::EducationTitle},
        {F::MilitaryService, F::FamilyStatus},
    };
    for (const auto &t : table) {
        SCOPED_TRACE(w->box(t.from)->objectName().toStdString());
        QWidget *from = w->box(t.from);
        // Show the page that holds the box.
        for (QWidget *p = from; p; p = p->parentWidget())
            if (p->objectName().startsWith("pic")) {
                const QString n = p->objectName();
                // A box on a hidden page cannot take the focus, so the page is found from the name
                // of the container. Any name other than the first three counts as the documents
                // page.
                w->showPage(n == "picAnagrafe"       ? ArchiveWindow::Anagrafe
                                : n == "picRecapiti" ? ArchiveWindow::Recapiti
                                : n == "picFatti"    ? ArchiveWindow::Fatti
                                                     : ArchiveWindow::Documenti);
                break;
            }
        from->setFocus();
        // For the province the key goes to the editor inside the combo. The other way in, through
        // the combo itself, is covered by the test of the whole table.
        QWidget *target = qobject_cast<QComboBox *>(from) ? static_cast<QComboBox *>(from)->lineEdit() : from;
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), w->box(t.to)->objectName());
        // The key that moves the focus must leave nothing behind in the box it came from.
        EXPECT_EQ(w->boxText(t.from), "");
    }
    // Enter in a multi-line box starts a new line and moves nothing.
    w->showPage(ArchiveWindow::Anagrafe);
    w->box(F::Notes)->setFocus();
    QTest::keyClicks(w->box(F::Notes), "a");
    QTest::keyClick(w->box(F::Notes), Qt::Key_Return);
    QTest::keyClicks(w->box(F::Notes), "b");
    EXPECT_EQ(QApplication::focusWidget(), w->box(F::Notes));
    EXPECT_EQ(w->boxText(F::Notes), "a\r\nb");
}

// Tab also leaves the multi-line notes, going on to the attachment, where Enter would start a new
// line instead.
TEST_F(ArchiveWindowTest, TabWalksTheBoxesOfThePageThenTheAttachment)
{
    ArchiveWindow *w = open();
    const struct {
        F from, to;
    } table[] = {
        {F::BirthDate, F::Street},
        {F::TaxCode, F::VatNumber},
        {F::VatNumber, F::Company},
        {F::Notes, F::AttachedFile},
    };
    for (const auto &t : table) {
        SCOPED_TRACE(w->box(t.from)->objectName().toStdString());
        w->box(t.from)->setFocus();
        QTest::keyClick(w->box(t.from), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w->box(t.to));
    }
    w->showPage(ArchiveWindow::Recapiti);
    // The page opens with the focus already in its first box, so no setFocus is needed before this
    // Tab.
    QTest::keyClick(w->box(F::Email), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->box(F::HomePhone));
    w->showPage(ArchiveWindow::Documenti);
    w->box(F::CreditCardNumber)->setFocus();
    QTest::keyClick(w->box(F::CreditCardNumber), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->box(F::CreditCardType));
}

TEST_F(ArchiveWindowTest, WholeEnterTableAsTheKeyboardDeliversIt)
{
    // Keys go to the focus widget, as typed keys do (for the province box
    // that is the combo, not its editor).
    ArchiveWindow *w = open();
    // Each run lists boxes in the order Enter visits them. The runs of the contacts and documents
    // pages end with the box they began with, because there the path is a closed ring.
    const struct {
        ArchiveWindow::Page page;
        QStringList run;
    } runs[] = {
        {ArchiveWindow::Anagrafe,
         {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtIndirizzo", "txtNum", "txtCitta", "txtProv",
          "txtCAP", "txtStato", "txtCodFisc", "txtIVA", "txtAzi", "txtNot"}},
        {ArchiveWindow::Fatti, {"txtCivile", "txtLeva", "txtFamiglia"}},
        {ArchiveWindow::Fatti, {"txtPrf", "txtAlbo", "txtAssocia", "txtStudio", "txtEsami"}},
        {ArchiveWindow::Fatti, {"txtPensione", "txtSede", "txtNumCert", "txtQualifiche", "txtCivile"}},
        {ArchiveWindow::Recapiti, {"txtEMail", "txtTelCasa", "txtTelUff", "txtFax", "txtCello", "txtWeb", "txtEMail"}},
        {ArchiveWindow::Documenti,
         {"txtNumIden", "txtEnteIden", "txtDataRilIden", "txtDataScadeIden", "txtNumAltroDoc", "txtEnteRilAltroDoc",
          "txtDataRilAltroDoc", "txtDataScadeAltroDoc", "txtNumPat", "txtEntePat", "txtDataRilPat", "txtDataScadePat",
          "txtNumCredit", "txtCarta", "txtScadeCredit", "txtNumIden"}},
    };
    // The widget with the focus may be an unnamed inner one, so the search climbs to the nearest
    // ancestor that has a name. With no focus at all it gives an empty name, and the comparison
    // fails without a crash.
    auto focused = [] {
        QWidget *f = QApplication::focusWidget();
        while (f && f->objectName().isEmpty())
            f = f->parentWidget();
        return f ? f->objectName() : QString();
    };
    for (const auto &r : runs) {
        w->showPage(r.page);
        w->findChild<QWidget *>(r.run.first())->setFocus();
        // The focus is set just once for a run; after that each Enter starts where the last one
        // arrived. The first run has 14 boxes and so takes 13 presses.
        for (int i = 1; i < r.run.size(); ++i) {
            SCOPED_TRACE(r.run.at(i - 1).toStdString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(focused(), r.run.at(i));
            EXPECT_EQ(w->currentPage(), r.page);
        }
    }
    // The multi-line boxes at the ends of the runs keep the focus.
    w->showPage(ArchiveWindow::Fatti);
    w->box(F::ExamsPassed)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(), "txtEsami");
}

TEST_F(ArchiveWindowTest, ProvinceRuleOnKeysTypedAtTheKeyboard)
{
    ArchiveWindow *w = open();
    auto *prov = static_cast<QComboBox *>(w->box(F::Province));
    // The completed letter is left selected, so the next key replaces it: "m" gives "MB" with the
    // "B" selected, then "i" turns it into "MI". A third letter is refused and the sigla stays as
    // it was.
    const struct {
        const char *keys;
        const char *text;
        const char *selected;
    } cases[] = {
        {"m", "MB", "B"},
        {"mi", "MI", ""},
        {"mix", "MI", ""},
        {"d", "", ""}, // no sigla begins with D: refused, saying so
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        prov->setEditText("");
        prov->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), c.keys);
        EXPECT_EQ(prov->lineEdit()->text(), c.text);
        EXPECT_EQ(prov->lineEdit()->selectedText(), c.selected);
    }
    // The last case left the box empty, and Backspace there must neither fail nor bring up a
    // completion.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(prov->lineEdit()->text(), "");
}

// The box with the focus has its own background, and the tax code box turns typed letters into
// capitals as they arrive.
TEST_F(ArchiveWindowTest, FocusColourAndCapitals)
{
    ArchiveWindow *w = open();
    QWidget *cf = w->box(F::TaxCode);
    QTest::mouseClick(cf, Qt::LeftButton);
    EXPECT_EQ(cf->palette().color(QPalette::Base), QColor(255, 255, 192));
    QTest::keyClicks(cf, "rssmr1");
    // The accented letter is sent as text without a key code of its own. It is kept but not raised
    // to a capital, and the digit before it passes unchanged.
    QTest::sendKeyEvent(QTest::Click, cf, Qt::Key_unknown, u"à"_qs, Qt::NoModifier);
    EXPECT_EQ(w->boxText(F::TaxCode), u"RSSMR1à"_qs);
    QTest::keyClick(cf, Qt::Key_Tab);
    EXPECT_NE(cf->palette().color(QPalette::Base), QColor(255, 255, 192));
}

TEST_F(ArchiveWindowTest, ProvinceTypeAheadAndKeyRule)
{
    ArchiveWindow *w = open();
    auto *prov = static_cast<QComboBox *>(w->box(F::Province));
    QLineEdit *e = prov->lineEdit();
    prov->setFocus();
    struct Case {
        const char *keys;
        const char *text;
        const char *selected;
    };
    // The same rule is tried with the keys sent straight to the editor, not through the combo. In
    // "ee" the first letter completes to "EE" with the second "E" selected, and the second key
    // types over it.
    const Case cases[] = {
        {"m", "MB", "B"}, {"mi", "MI", ""},  {"p", "PA", "A"},
        {"d", "", ""},    {"mix", "MI", ""}, {"4x", "", ""} /* no digit, nor X, begins a sigla */,
        {"ee", "EE", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        prov->setEditText("");
        QTest::keyClicks(e, c.keys);
        EXPECT_EQ(e->text(), c.text);
        EXPECT_EQ(e->selectedText(), c.selected);
    }
    prov->setEditText("MI");
    e->setCursorPosition(2);
    // Deleting must not complete again: if "M" turned back into "MB", the user could not erase the
    // sigla with Backspace.
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), "M");
    // A letter let go once Ctrl is down completes as typed (a slow finger on
    // its way to a shortcut); a Ctrl+letter that is no shortcut types
    // nothing and completes nothing.
    prov->setEditText("");
    QTest::keyPress(e, Qt::Key_M);
    QTest::keyPress(e, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyRelease(e, Qt::Key_M, Qt::ControlModifier);
    QTest::keyRelease(e, Qt::Key_Control);
    EXPECT_EQ(e->text(), "MB");
    EXPECT_EQ(e->selectedText(), "B");
    prov->setEditText("");
    // No sigla begins with J, but the point here is Ctrl: the box stays empty because the key
    // types no letter.
    QTest::keyClick(e, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(e->text(), "");
    // A shortcut's letter completes nothing, the box's (paste) or the
    // window's (first record), whichever key goes up first.
    QApplication::clipboard()->clear();
    // The clipboard is empty, so the paste inserts nothing and any text found in the box could
    // come only from a completion.
    for (const Qt::Key key : {Qt::Key_V, Qt::Key_M}) {
        for (const bool ctrlUpFirst : {false, true}) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString() + (ctrlUpFirst ? ", Ctrl up first" : ""));
            prov->setEditText("");
            prov->setFocus();
            QTest::keyPress(e, key, Qt::ControlModifier);
            if (ctrlUpFirst)
                QTest::keyRelease(e, Qt::Key_Control);
            // When Ctrl goes up first, the letter's release carries no modifier and looks like
            // that of a plain letter. A completion that trusted the release alone would then turn
            // an M into "MB".
            QTest::keyRelease(e, key, ctrlUpFirst ? Qt::NoModifier : Qt::ControlModifier);
            EXPECT_EQ(e->text(), "");
        }
    }
    // A code not in the list stays.
    prov->setEditText("ZZ");
    // The limits apply to what is typed, not to what is set from code, so a record with an
    // unlisted code does not lose it by being shown.
    EXPECT_EQ(w->boxText(F::Province), "ZZ");
}

// "R", completed "RA", then "x", refused: whatever order the presses,
// releases and turns of the events come in, the box holds "R" as it says.
TEST_F(ArchiveWindowTest, ProvinceBoxHoldsWhatItSaysAtAnySpeedOfTheKeys)
{
    ArchiveWindow *w = open();
    expectBoxHoldsWhatItSays(static_cast<QComboBox *>(w->box(F::Province)), fake, 12);
}

// A sigla pasted over what the box completed is the box's sigla, whatever
// letter was typed first.
TEST_F(ArchiveWindowTest, EverySiglaPastedOverTheFirstLetterIsTheBoxs)
{
    ArchiveWindow *w = open();
    // The whole list of codes is passed, so that the paste is tried with siglas other than those
    // beginning with the letter typed.
    expectEveryPastedSiglaIsTheBoxs(static_cast<QComboBox *>(w->box(F::Province)), fake, provinceCodes());
}

TEST_F(ArchiveWindowTest, WebAddressNormalisedOnLeaving)
{
    ArchiveWindow *w = open();
    w->showPage(ArchiveWindow::Recapiti);
    const struct {
        const char *typed, *after;
    } cases[] = {
        {"  example.it  ", "http://example.it"},
        {"www.example.it ", "www.example.it"},
        {"ftp://x", "ftp://x"},
        {"https://x", "https://x"},
        {"HTTP://x", "http://HTTP://x"},
        {"   ", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        w->box(F::WebPage)->setFocus();
        // The text is set while the box has the focus, because the address is put in order when
        // the focus leaves, which the next line brings about.
        w->setBoxText(F::WebPage, c.typed);
        w->box(F::Email)->setFocus();
        EXPECT_EQ(w->boxText(F::WebPage), c.after);
    }
}

} // namespace
} // namespace zp
