// The declaration window's own behaviour, on the birth declaration.
#include "declfixture.h"
#include "import/findcity.h"
#include "import/module.h"
#include "platform/profilefile.h"
#include "support/standinlauncher.h"
#include "toolkit/captions.h"
#include "toolkit/helpwindow.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>

namespace zp {
namespace {

using WindowTest = DeclarationTest;

TEST_F(WindowTest, OpensFromItsListTextWithTodayAndTheStoredSettings)
{
    // The window name is looked up by the text of the list entry, and the leading " - " belongs to
    // that key.
    ASSERT_EQ(DeclarationRegistry::windowFor(QStringLiteral(" - Nascita")), QStringLiteral("frmNascita"));
    // Both settings are stored before the window opens, because opening is when they are read. The
    // attachment sits in the section of its own type, "Nascita", while the place of writing sits
    // in the shared section "Autocertificazioni".
    writeSetting(QStringLiteral("Nascita"), QStringLiteral("Allegato"), QStringLiteral("C:\\doc\\atto.pdf"));
    writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Roma"));

    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvano Pro - Dichiarazione sostitutiva di certificazione"));
    // The expected date is a literal, so this holds only while the test environment supplies a
    // fixed today rather than the real clock.
    EXPECT_EQ(w->text(QStringLiteral("txtOggi")), QStringLiteral("12/12/2026"));
    EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("C:\\doc\\atto.pdf"));
    EXPECT_EQ(w->text(QStringLiteral("txtQua")), QStringLiteral("Roma"));
    EXPECT_EQ(w->text(QStringLiteral("lblTitolo")),
              QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita"));
    EXPECT_TRUE(w->ticked(QStringLiteral("chkBollo")));
    // Neither sex is chosen at the start, which is why the wording begins in its neutral form,
    // "Il/La sottoscritto/a", until an option is clicked.
    EXPECT_FALSE(w->ticked(QStringLiteral("optMaschio")));
    EXPECT_FALSE(w->ticked(QStringLiteral("optFemmina")));
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
}

TEST_F(WindowTest, ClosingStoresAttachmentAndTheSharedPlaceAndShowsTheMainWindow)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->text(QStringLiteral("txtAllegato")).isEmpty()); // no key yet
    fake.openFileAnswers = {QStringLiteral("/tmp/allegato.odt")};
    w->chooseAttachedFile();
    // The blanks on both sides show that the place is trimmed on its way to the settings: "
    // Milano " is typed, "Milano" is stored.
    w->setText(QStringLiteral("txtQua"), QStringLiteral("  Milano "));
    closeWindow(w);
    // An ASSERT, because the next line dereferences the main window and would crash if closing had
    // not created it.
    ASSERT_TRUE(WindowRegistry::existing(windowname::main()));
    EXPECT_TRUE(WindowRegistry::existing(windowname::main())->isVisible());
    EXPECT_EQ(readSetting(QStringLiteral("Nascita"), QStringLiteral("Allegato")), QStringLiteral("/tmp/allegato.odt"));
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
              QStringLiteral("Milano"));

    // The attachment comes back to its own type; the place to every type.
    w = open(QStringLiteral("frmNascita"));
    EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/tmp/allegato.odt"));
    EXPECT_EQ(w->text(QStringLiteral("txtQua")), QStringLiteral("Milano"));
    // The personal boxes are not stored on closing: a reopened window brings back the attachment
    // and the place, but starts with an empty surname.
    EXPECT_TRUE(w->text(QStringLiteral("txtCognome")).isEmpty());
    closeWindow(w);
    // A second type of declaration tells the two settings apart. It reads the same shared place,
    // but its attachment has its own section, where nothing has been stored.
    w = open(QStringLiteral("frmFamiglia"));
    EXPECT_EQ(w->text(QStringLiteral("txtQua")), QStringLiteral("Milano"));
    EXPECT_TRUE(w->text(QStringLiteral("txtAllegato")).isEmpty());
}

TEST_F(WindowTest, CancellingTheFileChooserKeepsTheAttachment)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    // Two answers for two calls: the first picks a file and the second, an empty string, stands
    // for a cancelled chooser. If the empty answer were taken as a choice, the box would end up
    // blank instead of keeping "/tmp/a.txt".
    fake.openFileAnswers = {QStringLiteral("/tmp/a.txt"), QString()};
    w->chooseAttachedFile();
    w->chooseAttachedFile();
    EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(fake.chooserTitles.value(0),
              QStringLiteral("Selezionare un file da allegare alla presente autocertificazione :"));
}

// Avvia reports a path that no program opens: one that names nothing, and a
// file the desktop has no program for (xdg-open answers 3).
TEST_F(WindowTest, OpeningTheAttachmentReportsAPathThatCannotBeOpened)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    const QString existing = programFile(QStringLiteral("nota.txt"));
    writeProgramFile(QStringLiteral("nota.txt"), "x");
    const struct {
        QString path;
        int answer;
        bool reported;
    } cases[] = {
        {QString(), 0, true},
        {programFile(QStringLiteral("manca.txt")), 0, true},
        {existing, 0, false},
        {existing, 3, true},
    };
    // Sends the opening through the real desktop code instead of the fake's shortcut, so that the
    // launcher below is really started and its exit code read.
    fake.realDesktop = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + std::to_string(c.answer));
        // A new launcher for each case, in place before the click and gone at the end of the
        // round, so given() counts the launches of this case alone.
        StandInLauncher launcher(c.answer);
        fake.messages.clear();
        w->setText(QStringLiteral("txtAllegato"), c.path);
        QTest::mouseClick(w->control(QStringLiteral("cmdAvvia")), Qt::LeftButton);
        // The opening finishes after the click has returned. The wait keeps events running until
        // the window says it is done, for at most five seconds; checking the messages earlier
        // could miss a report still on its way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->openingAttachment(); }, 5000));
        EXPECT_EQ(fake.openedFiles.last(), c.path);
        // The launcher is started for the file that exists, whatever it answers, and not for the
        // empty or missing path. This separates a path refused beforehand from a program that
        // failed.
        EXPECT_EQ(launcher.given().size(), c.path == existing ? 1 : 0);
        if (!c.reported) {
            EXPECT_TRUE(fake.messages.isEmpty());
            continue;
        }
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Attenzione :"));
        EXPECT_EQ(fake.lastText(), QStringLiteral("Percorso del file allegato non valido."));
        EXPECT_EQ(fake.messages.last().icon, MsgIcon::Exclamation);
        // A failed opening leaves the path in the box, so the user can see and replace what was
        // wrong.
        EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), c.path);
    }
}

TEST_F(WindowTest, TypingInTheAttachmentBoxOnlyShowsTheHint)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    // setText() writes the box from the program and is not held back; the refusal below concerns
    // keys alone.
    w->setText(QStringLiteral("txtAllegato"), QStringLiteral("/tmp/x"));
    QWidget *box = w->control(QStringLiteral("txtAllegato"));
    // A letter, Enter, Escape and Backspace stand for the kinds of key that would otherwise edit
    // the text, move the focus, close or delete. Each must be swallowed and bring up the hint
    // once, hence four messages.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace})
        QTest::keyClick(box, key);
    EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/tmp/x"));
    ASSERT_EQ(fake.messages.size(), 4);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Attenzione :"));
    EXPECT_EQ(fake.lastText(),
              QStringLiteral(
                  "Selezionare un file da allegare alla presente autocertificazione utilizzando il pulsante Trova."));
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Information);
}

TEST_F(WindowTest, EnterFollowsTheChainAndLeadsBackToTheFirstBox)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    // The chain lists the expected stops in order and ends with the box it began with, so twelve
    // names make eleven key presses and the last one proves the way round.
    const QStringList chain = {"txtCognome", "txtNome",      "txtCitta",    "txtProv", "txtCAP",  "txtVia",
                               "txtNum",     "txtLuogoNasc", "txtDataNasc", "txtQua",  "txtOggi", "txtCognome"};
    w->control(chain.first())->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
        // The key goes to whichever box has the focus, not to the one expected, so each step
        // builds on the one before. Odd steps use Return and even steps the keypad's Enter: step 1
        // leads to txtNome by Return, step 2 to txtCitta by Enter.
        QTest::keyClick(w->focusWidget(), i % 2 ? Qt::Key_Return : Qt::Key_Enter);
        EXPECT_EQ(focusName(w), chain[i]) << "after " << chain[i - 1].toStdString();
    }
    EXPECT_EQ(w->text(QStringLiteral("txtCognome")), QString()); // Enter types nothing
}

// A province left half typed is said before Stampa does anything, with the
// focus back in its box; a window closed says nothing of its boxes.
TEST_F(WindowTest, PrintWaitsForAHalfTypedProvinceAndClosingSaysNothing)
{
    // The same half-typed province is left in two ways. Both rounds click a control of the window,
    // so the difference in messages comes from what the command does and not from how it is
    // reached.
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print ? "Stampa" : "Chiudi");
        DeclarationWindow *w = open(QStringLiteral("frmNascita"));
        QLineEdit *prov = edit(w, QStringLiteral("txtProv"));
        prov->setFocus();
        QTest::keyClick(prov, Qt::Key_R);
        settle();
        // Drops anything said while typing, so the count below covers the click alone.
        fake.messages.clear();
        QTest::mouseClick(w->control(print ? QStringLiteral("picStampa") : QStringLiteral("lblClose")), Qt::LeftButton);
        settle();
        // The click on the close caption has already closed the window in this round, so w and
        // prov must not be used from here on.
        if (!print) {
            EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
            continue;
        }
        // Exactly one message: the complaint about the province stops the command, and nothing
        // further is said by the printing itself.
        ASSERT_EQ(fake.messages.size(), 1) << fake.lastText().toStdString();
        EXPECT_TRUE(fake.lastText().contains(QStringLiteral("\"R\" non è la sigla di una provincia")));
        EXPECT_TRUE(prov->hasFocus());
        closeWindow(w);
    }
}

TEST_F(WindowTest, ProvinceTakesTwoTypedCharactersInCapitals)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    QLineEdit *prov = edit(w, QStringLiteral("txtProv"));
    prov->setFocus();
    // Three keys test two rules at once: the letters are turned into capitals and the third is
    // refused, so "rmx" leaves "RM".
    QTest::keyClicks(prov, QStringLiteral("rmx"));
    EXPECT_EQ(prov->text(), QStringLiteral("RM"));
    prov->clear();
    for (const QString &c : {QStringLiteral("è"), QStringLiteral("1")}) {
        // The event is built by hand with key code 0 and the character as its text, so the box has
        // to judge the text and cannot rely on the key code.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QApplication::sendEvent(prov, &press);
    }
    // No sigla has an accented letter or a digit: each is refused, saying why.
    EXPECT_EQ(prov->text(), QString());
    // The limit binds typing only: the import writes whole values.
    EXPECT_TRUE(setControlText(w, QStringLiteral("txtProv"), QStringLiteral("roma")));
    // A value written by the program skips both typing rules: it keeps its four letters and its
    // small case.
    EXPECT_EQ(prov->text(), QStringLiteral("roma"));
    // A paste is user input too: it may not go past the limit, while an
    // over-long imported value can still be shortened.
    prov->end(false);
    // The result, "rom", is still over the limit of two, yet the edit is accepted because it makes
    // the text shorter. Refusing whatever exceeds the limit would leave the user unable to correct
    // an imported value one key at a time.
    QTest::keyClick(prov, Qt::Key_Backspace);
    EXPECT_EQ(prov->text(), QStringLiteral("rom"));
    prov->clear();
    // insert() takes the path of a paste. The four letters are refused as a whole, not cut to
    // "ro", so the box stays empty.
    prov->insert(QStringLiteral("roma"));
    EXPECT_EQ(prov->text(), QString());
    // Two letters fit, so this paste is accepted. The capitals are checked after pending events
    // have run.
    prov->insert(QStringLiteral("mi"));
    settle();
    EXPECT_EQ(prov->text(), QStringLiteral("MI"));
    // Other boxes keep what is typed.
    QTest::keyClicks(edit(w, QStringLiteral("txtCitta")), QStringLiteral("rm"));
    EXPECT_EQ(w->text(QStringLiteral("txtCitta")), QStringLiteral("rm"));
}

TEST_F(WindowTest, ClearEmptiesEveryBoxButKeepsAttachmentStampAndWording)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    fillAll(w);
    w->setText(QStringLiteral("txtAllegato"), QStringLiteral("/tmp/a"));
    w->chooseOption(QStringLiteral("optFemmina"));
    // Puts the focus away from the surname, so that finding it there at the end shows that
    // clearing moved it.
    w->control(QStringLiteral("txtVia"))->setFocus();
    QTest::mouseClick(w->control(QStringLiteral("lblVuota")), Qt::LeftButton);
    // The attachment keeps its text through the same clear, so fieldNames() cannot include
    // txtAllegato. A box added to the window is checked here as soon as fieldNames() lists it.
    for (const QString &name : w->fieldNames())
        EXPECT_TRUE(w->text(name).isEmpty()) << name.toStdString();
    EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/tmp/a"));
    EXPECT_TRUE(w->ticked(QStringLiteral("chkBollo")));
    EXPECT_TRUE(w->ticked(QStringLiteral("optFemmina")));
    // The wording follows the sex option, so as long as the option survives the clear the label
    // has to stay in the feminine too; resetting one without the other would print a
    // contradiction.
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));

    // Closing right after a clear stores an empty place of writing.
    closeWindow(w);
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")), QString());
}

TEST_F(WindowTest, SexOptionsRewriteTheWordingAndMoveTheFocus)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("Il/La sottoscritto/a"));
    EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("di essere nato/a a"));
    // Each option click is expected to bring the focus back to the surname, so the test first
    // moves it somewhere else.
    w->control(QStringLiteral("txtVia"))->setFocus();
    click(w, QStringLiteral("optFemmina"));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("di essere nata a"));
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    // Going from one option straight to the other shows that the wording is set afresh each time,
    // not patched from the neutral form, and that the first option loses its tick.
    click(w, QStringLiteral("optMaschio"));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("Il sottoscritto"));
    EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("di essere nato a"));
    EXPECT_FALSE(w->ticked(QStringLiteral("optFemmina")));
}

// A box that Enter or an option click gives the focus keeps its text
// unselected, so the next key adds to it; Tab still selects the whole text.
TEST_F(WindowTest, ABoxReachedByEnterOrAnOptionKeepsItsTextUnselected)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    QLineEdit *surname = edit(w, QStringLiteral("txtCognome")), *name = edit(w, QStringLiteral("txtNome"));
    // Typed by the user, then left.
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("Mario"));
    // Focus is set back by hand so that Enter, the way under test, is what brings it to the name
    // box again.
    surname->setFocus();
    QTest::keyClick(surname, Qt::Key_Return);
    ASSERT_EQ(focusName(w), QStringLiteral("txtNome"));
    EXPECT_FALSE(name->hasSelectedText());
    QTest::keyClicks(name, QStringLiteral("x"));
    // A selected text would have been replaced by the key, leaving "x"; "Mariox" shows that the
    // key was added at the end.
    EXPECT_EQ(name->text(), QStringLiteral("Mariox"));

    // Written by the program (an import), then an option click.
    w->setText(QStringLiteral("txtCognome"), QStringLiteral("Rossi"));
    w->control(QStringLiteral("txtVia"))->setFocus();
    click(w, QStringLiteral("optFemmina"));
    ASSERT_EQ(focusName(w), QStringLiteral("txtCognome"));
    EXPECT_FALSE(surname->hasSelectedText());
    QTest::keyClicks(surname, QStringLiteral("x"));
    // Looks for "Rossi" anywhere in the text, because where the cursor stands after a programmed
    // write is left open. What matters is that the old text was not replaced.
    EXPECT_TRUE(surname->text().contains(QStringLiteral("Rossi"))) << surname->text().toStdString();

    // Tab keeps the platform's way.
    QTest::keyClick(surname, Qt::Key_Tab);
    ASSERT_EQ(focusName(w), QStringLiteral("txtNome"));
    EXPECT_EQ(name->selectedText(), QStringLiteral("Mariox"));
}

TEST_F(WindowTest, HelpShowsTheDeclarationTopic)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    click(w, QStringLiteral("lblGuida"));
    settle();
    auto *help = qobject_cast<HelpWindow *>(WindowRegistry::existing(windowname::help()));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->title(), QStringLiteral("Redazione di una dichiarazione sostitutiva di certificazione"));
    const QStringList paragraphs = help->text().split(QStringLiteral("\r\n\r\n"));
    // Paragraphs are parted by an empty line, written as two CR LF pairs. The count is an ASSERT
    // because indexes 8 and 10, the ninth and the last paragraph, are read right after it.
    ASSERT_EQ(paragraphs.size(), 11);
    EXPECT_TRUE(paragraphs[8].startsWith(QStringLiteral(
        "Se si vuole che in calce al testo dell'autocertificazione compaia la frase \"Esente da imposta di bollo")));
    EXPECT_TRUE(paragraphs[10].endsWith(QStringLiteral("la relativa casella risulterà già compilata.")));
}

TEST_F(WindowTest, ImportHandsTheCallerCodeToTheImportDialog)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    w->setText(QStringLiteral("txtCognome"), QStringLiteral("Bianchi"));
    // Without an import dialog (none can be made) the command does nothing.
    WindowRegistry::add(windowname::findCity(), [] { return nullptr; });
    // The factory registered above gives back null, so the command finds no dialog to fill. It
    // must then leave the window and its boxes alone, without a message.
    QTest::mouseClick(w->control(QStringLiteral("picDati")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::findCity()));
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->text(QStringLiteral("txtCognome")), QStringLiteral("Bianchi"));

    // With it, the window writes its code into the dialog's label and shows it.
    registerImportModule();
    QTest::mouseClick(w->control(QStringLiteral("picDati")), Qt::LeftButton);
    settle();
    QWidget *dialog = WindowRegistry::existing(windowname::findCity());
    // Stops here if the registry holds no FindCity, since the lines below read the dialog's
    // controls.
    ASSERT_TRUE(qobject_cast<FindCity *>(dialog));
    // This label is how the dialog learns who called it. The code must match letter for letter, as
    // the caller table is searched with case and blanks counting.
    EXPECT_EQ(controlText(dialog, QStringLiteral("lblMemory")), QStringLiteral("KeepNascita"));
    EXPECT_TRUE(dialog->isVisible());
    // The dialog writes by control name.
    EXPECT_TRUE(setControlText(w, QStringLiteral("txtCognome"), QStringLiteral("Rossi")));
    EXPECT_EQ(w->text(QStringLiteral("txtCognome")), QStringLiteral("Rossi"));
}

// The ways of the close icon: each one closes, runs the closing and brings
// the main window back.
TEST_F(WindowTest, CloseIconClosesInEveryWayItMay)
{
    enum Way { ClickIcon, ReleaseCaption, PressThenMoveOverSheet, PressThenMoveOverPressedIcon, CloseBox };
    for (Way way : {ClickIcon, ReleaseCaption, PressThenMoveOverSheet, PressThenMoveOverPressedIcon, CloseBox}) {
        SCOPED_TRACE(int(way));
        DeclarationWindow *w = open(QStringLiteral("frmNascita"));
        ASSERT_TRUE(w);
        // Each way writes a place of its own, "Luogo0" to "Luogo4", so a value left in the
        // settings by an earlier round cannot pass for the one stored by this closing.
        w->setText(QStringLiteral("txtQua"), QStringLiteral("Luogo") + QString::number(int(way)));
        QWidget *icon = w->control(QStringLiteral("picClose01"));
        QWidget *pressed = w->control(QStringLiteral("picClose02"));
        QWidget *caption = w->control(QStringLiteral("lblClose"));
        const QPoint mid(10, 10);
        switch (way) {
        case ClickIcon:
            QTest::mouseClick(icon, Qt::LeftButton, {}, mid);
            break;
        case ReleaseCaption:
            QTest::mousePress(caption, Qt::LeftButton, {}, mid);
            // Pressing swaps the two pictures: the normal icon is hidden and the pressed one takes
            // its place, even when the press lands on the caption.
            EXPECT_TRUE(icon->isHidden());
            EXPECT_TRUE(pressed->isVisible());
            QTest::mouseRelease(caption, Qt::LeftButton, {}, mid);
            break;
        case PressThenMoveOverSheet:
            QTest::mousePress(icon, Qt::LeftButton, {}, mid);
            EXPECT_TRUE(pressed->isVisible());
            // No release is sent in this way or the next. The press alone arms the closing and the
            // next pointer move, here over the sheet, carries it out.
            QTest::mouseMove(w->control(QStringLiteral("Picture1")), QPoint(3, 3));
            break;
        case PressThenMoveOverPressedIcon:
            QTest::mousePress(caption, Qt::LeftButton, {}, mid);
            QTest::mouseMove(pressed, QPoint(12, 12));
            break;
        case CloseBox:
            // Closes the window without touching the icon, so storing the place and showing the
            // main window must hang on the closing itself and not on the icon's handlers.
            w->close();
            break;
        }
        ASSERT_TRUE(closed(QStringLiteral("frmNascita")));
        EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
                  QStringLiteral("Luogo") + QString::number(int(way)));
        EXPECT_TRUE(WindowRegistry::existing(windowname::main())->isVisible());
        // The main window is closed again so that the next round starts without it; otherwise its
        // being visible would prove nothing after the first round.
        WindowRegistry::close(windowname::main());
        settle();
    }
}

TEST_F(WindowTest, CaptionsTurnRedUnderThePointerAndBlackOverTheSheet)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    auto colour = [w](const char *name) { return textColour(w->control(QString::fromLatin1(name))); };
    const QColor red(255, 0, 0), black(0, 0, 0);
    QTest::mouseMove(w->control(QStringLiteral("lblStampa")), QPoint(5, 5));
    EXPECT_EQ(colour("lblStampa"), red);
    // The pointer is over the icon but the caption turns red: an icon and its caption act as one
    // tool. Entering a tool also turns the previous caption black.
    QTest::mouseMove(w->control(QStringLiteral("picGuida")), QPoint(5, 5));
    EXPECT_EQ(colour("lblGuida"), red);
    EXPECT_EQ(colour("lblStampa"), black);
    // A move over a box of the sheet handles nothing: Guida stays red.
    QTest::mouseMove(w->control(QStringLiteral("txtNome")), QPoint(5, 5));
    EXPECT_EQ(colour("lblGuida"), red);
    QTest::mouseMove(w->control(QStringLiteral("Picture1")), QPoint(2, 2));
    for (const char *c : {"lblDati", "lblStampa", "lblVuota", "lblGuida", "lblClose"})
        EXPECT_EQ(colour(c), black) << c;
    QTest::mouseMove(w->control(QStringLiteral("picClose01")), QPoint(5, 5));
    EXPECT_EQ(colour("lblClose"), red);
    // The strip that holds the tools resets the captions just as the sheet does, so the pointer
    // need not cross the sheet to clear a red one.
    QTest::mouseMove(w->control(QStringLiteral("picControlli")), QPoint(2, 2));
    EXPECT_EQ(colour("lblClose"), black);
    EXPECT_TRUE(WindowRegistry::existing(QStringLiteral("frmNascita"))); // pointing never closes
}

TEST_F(WindowTest, PressingAToolShiftsItsIconUntilRelease)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    QWidget *icon = w->control(QStringLiteral("picVuota"));
    // The resting place is read before the press, so the test compares movements and does not
    // depend on the layout's numbers.
    const QPoint design = icon->pos();
    QTest::mousePress(w->control(QStringLiteral("lblVuota")), Qt::LeftButton, {}, QPoint(5, 5));
    // The press is on the caption, yet it is the icon that moves, by 20 twips to the right and
    // down. The release must bring it back exactly, or repeated clicks would make it creep.
    EXPECT_EQ(icon->pos(), design + QPoint(tw(20), tw(20)));
    QTest::mouseRelease(w->control(QStringLiteral("lblVuota")), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(icon->pos(), design);
}

TEST_F(WindowTest, DeskStaysCentredInTheWindow)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    QWidget *desk = w->control(QStringLiteral("Picture2"));
    // Two sizes in pixels and one in twips converted by tw(). Half of the spare width and height
    // goes on each side; for a window smaller than the desk the offsets come out negative and the
    // desk is cut evenly.
    for (const QSize &size : {QSize(1000, 700), QSize(600, 400), QSize(tw(11355), tw(8460))}) {
        w->resize(size);
        settle();
        EXPECT_EQ(desk->pos(), QPoint((size.width() - desk->width()) / 2, (size.height() - desk->height()) / 2));
    }
}

} // namespace
} // namespace zp
