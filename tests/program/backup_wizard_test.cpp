/*
 * These tests drive the backup wizard through its real widgets: choose one of four options, pick a
 * folder or a copy in step one, carry out the work in step two, then leave for the main window.
 * Choosers and message boxes are answered from lists in `fake`, so an answer must be queued before
 * the click that asks for it, and messages pile up there until a test clears them. Results are
 * checked in three places: the controls of the page, the recorded messages and the bytes on disk.
 * Sizes in the archive tests count 5342 bytes as one record.
 */
#include "backup/backupoperation.h"
#include "platform/fileio.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QWindow>

#include <optional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

using namespace zp;

namespace {

// What the selection labels read while nothing is chosen: this one on the backup pages, which ask
// for a folder, and the next on the restore pages, which ask for a file.
const QString kNoFolder = QStringLiteral("Nessuna cartella selezionata");
const QString kNoCopy = QStringLiteral("Nessun file di backup selezionato");

// Shared fixture for the wizard tests. It fixes the locale, registers a main window to return to
// and supplies the helpers that click, read controls and check messages.
class WizardTest : public ZpTest
{
protected:
    // The base set-up runs first, because the folder for the copies is made inside `dir`. The
    // steps after it rely on `realMainWindow` being already decided.
    void SetUp() override
    {
        ZpTest::SetUp();
        // A default-constructed QLocale is the current default, so it has to be taken before the
        // next line replaces it.
        savedLocale = QLocale();
        // The record counts are compared as text with a decimal comma: 8013 bytes must read "1,5",
        // which another default locale could write as "1.5".
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A stand-in main window: the wizard only needs it shown.
        if (!realMainWindow)
            WindowRegistry::add(windowname::main(), [] {
                auto *w = new QWidget;
                w->setObjectName(windowname::main());
                return w;
            });
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("copie")));
        // Set after the folder has been made, so the tests can hand this path to a chooser as an
        // existing folder.
        copies = dir.filePath(QStringLiteral("copie"));
    }

    void TearDown() override
    {
        // The default locale is shared by the whole process, so leaving it Italian would carry
        // over into the tests that run next.
        QLocale::setDefault(savedLocale);
        ZpTest::TearDown();
    }

    // Lets pending events run before looking, so a page that has just closed is seen as gone and
    // one that has just opened is found. Returns null when no such window exists, which the tests
    // use to prove that a page has closed.
    static QWidget *live(const QString &name)
    {
        settle();
        return WindowRegistry::existing(name);
    }

    // A main window that exists but is hidden counts as not shown, and so does one that was not
    // created.
    static bool mainShown()
    {
        QWidget *m = live(windowname::main());
        return m && m->isVisible();
    }

    // A missing control is recorded as a test failure and null is returned. Callers that use the
    // result directly, such as the loops over the options, therefore need the name to exist.
    static QAbstractButton *button(QWidget *w, const char *name)
    {
        auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(name));
        EXPECT_TRUE(b) << name;
        return b;
    }

    // The ASSERT leaves this helper alone, not the test that called it, so after a missing button
    // the test goes on with its next line.
    static void click(QWidget *w, const char *name)
    {
        QAbstractButton *b = button(w, name);
        ASSERT_TRUE(b);
        // A press and release at the centre goes through the button's mouse handling, unlike a
        // call to its click() slot.
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle(); // as the event loop would before the next click
    }

    static QString text(QWidget *w, const char *name) { return controlText(w, QString::fromLatin1(name)); }

    // isVisible() also needs every parent to be visible, so a control inside a hidden container,
    // or on a page not yet shown, reads as not visible here.
    static bool visible(QWidget *w, const char *name)
    {
        auto *c = w->findChild<QWidget *>(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c && c->isVisible();
    }

    // A missing button gives false as well as a recorded failure, so an EXPECT_FALSE on this
    // result can pass while the test still fails.
    static bool enabled(QWidget *w, const char *name)
    {
        QAbstractButton *b = button(w, name);
        return b && b->isEnabled();
    }

    // Opens the wizard, picks an option and goes to its page.
    QWidget *openPage(const char *option, const QString &page)
    {
        // A function that returns a value cannot use ASSERT, hence the EXPECT followed by an
        // explicit null return. Callers check the result with their own ASSERT.
        QWidget *start = WindowRegistry::show(windowname::backupStart());
        EXPECT_TRUE(start);
        if (!start)
            return nullptr;
        click(start, option);
        click(start, "cmdAvanti");
        // The page is looked up again by name because "Avanti" closes the start page; `start` must
        // not be used from here on.
        return live(page);
    }

    // Step 1 with a chosen folder or file, then step 2.
    void toStepTwo(QWidget *page, const QString &choice)
    {
        // The caption tells which chooser the page will open: "Backup di ..." asks for a folder,
        // "Ripristino di ..." for a file. An answer put in the other list would be left waiting
        // there and the page would see no choice.
        if (page->windowTitle().contains(QStringLiteral("Backup")))
            fake.folderAnswers << choice;
        else
            fake.openFileAnswers << choice;
        // This click uses up the answer queued above. "Avanti" is enabled by the choice, so the
        // order of the two clicks matters.
        click(page, "cmdSelect");
        click(page, "cmdAvanti");
    }

    // The one message a failed step shows: `title`, with an exclamation
    // mark, saying `lead`, an empty line and the reason.
    void expectFailure(const QString &title, const QString &lead, const QString &reason)
    {
        // No button set is passed, so the buttons of a failure message go unchecked.
        expectOneMessage(title, lead + QStringLiteral("\r\n\r\n") + reason, MsgIcon::Exclamation);
    }

    // The one message a step asked before going on: `title` saying `text`,
    // with a question mark, Yes and No.
    void expectQuestion(const QString &title, const QString &text)
    {
        expectOneMessage(title, text, MsgIcon::Question, MsgButtons::YesNo);
    }

    // Expects exactly one message since the list was last cleared, so a test that has already
    // caused one must clear the list before the step it checks. The ASSERT ends just this helper;
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void expectOneMessage(const QString &title, const QString &text, MsgIcon icon,
                          std::optional<MsgButtons> buttons = std::nullopt)
    {
        // Must be an ASSERT: with an empty list the reads of element 0 below would be out of
        // range.
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.messages[0].title, title);
        EXPECT_EQ(fake.messages[0].text, text);
        EXPECT_EQ(fake.messages[0].icon, icon);
        // Buttons are compared when the caller names them; otherwise any set is accepted.
        if (buttons) {
            EXPECT_EQ(fake.messages[0].buttons, *buttons);
        }
    }

    // Builds a path inside the folder for copies without touching the disk, so it also serves for
    // files that must not exist.
    QString copyPath(const QString &name) const { return copies + QLatin1Char('/') + name; }

    // A file that cannot be opened and an empty one both give an empty array. Where that
    // difference matters, the test checks QFile::exists() as well.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // WriteOnly truncates, so earlier content does not survive a shorter write. The QFile closes,
    // and so flushes, on leaving the function, before the wizard reads the file.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QLocale savedLocale;
    QString copies;
    bool realMainWindow = false;
};

// The same fixture with the real main window, for tests that start from its backup button.
class WizardFromMainTest : public WizardTest
{
protected:
    void SetUp() override
    {
        realMainWindow = true;
        WizardTest::SetUp();
    }
};

} // namespace

// Chooses a backup option first and a restore option second, then checks that "Avanti" follows the
// second. The colours show the first option giving up its mark when the second takes it.
TEST_F(WizardTest, StartPageChoiceMovesAndOpensTheLastChosenPage)
{
    QWidget *start = WindowRegistry::show(windowname::backupStart());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Zelvano Pro - Gestione Backup"));
    EXPECT_EQ(start->size(), QSize(631, 457));
    EXPECT_FALSE(enabled(start, "cmdAvanti"));
    EXPECT_FALSE(visible(start, "imgDex"));
    for (const char *o : {"optBakZlv", "optBakIni", "optRipZlv", "optRipIni"})
        EXPECT_FALSE(button(start, o)->isChecked()) << o;

    // "Avanti >>" does nothing while no option is chosen.
    button(start, "cmdAvanti")->click();
    // Qt ignores click() on a disabled button, so the same start page must still be there,
    // compared by pointer and not just by name.
    EXPECT_EQ(live(windowname::backupStart()), start);

    // Reads the palette at each call, so the same lambda gives the colour before and after an
    // option loses the choice.
    auto colour = [&](const char *name) { return button(start, name)->palette().color(QPalette::WindowText); };
    click(start, "optBakZlv");
    EXPECT_EQ(colour("optBakZlv"), QColor(0xFF, 0, 0));
    click(start, "optRipIni");
    EXPECT_EQ(colour("optBakZlv"), QColor(0, 0, 0x40));
    EXPECT_EQ(colour("optRipIni"), QColor(0xFF, 0, 0));
    EXPECT_TRUE(enabled(start, "cmdAvanti"));
    EXPECT_TRUE(visible(start, "imgDex"));

    click(start, "cmdAvanti");
    QWidget *page = live(windowname::restoreSettings());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Zelvano Pro - Ripristino di ZelvanoPro.ini"));
    // The start page has to be gone but the main window must not have come up: moving on inside
    // the wizard is not the same as leaving it.
    EXPECT_FALSE(live(windowname::backupStart()));
    EXPECT_FALSE(mainShown());
}

// Runs the four options through one round each: start page, option, page in its first state,
// "Chiudi", main window. The start page's own "Chiudi" is tried at the end.
TEST_F(WizardTest, EachOptionOpensItsPageAndChiudiReturnsToTheMainWindow)
{
    struct Case {
        const char *option;
        QString page;
        const char *caption;
        // The spaces and the full stop are part of the match: the backup options go on after the
        // name, while the restore options end their sentence with it.
        const char *file; // as the option names it: the file's own name
    };
    const Case cases[] = {
        {"optBakZlv", windowname::backupArchive(), "Zelvano Pro - Backup di Archivio.zlv", " Archivio.zlv "},
        {"optBakIni", windowname::backupSettings(), "Zelvano Pro - Backup di ZelvanoPro.ini", " ZelvanoPro.ini "},
        {"optRipZlv", windowname::restoreArchive(), "Zelvano Pro - Ripristino di Archivio.zlv", " Archivio.zlv."},
        {"optRipIni", windowname::restoreSettings(), "Zelvano Pro - Ripristino di ZelvanoPro.ini", " ZelvanoPro.ini."},
    };
    for (const Case &c : cases) {
        QWidget *start = WindowRegistry::show(windowname::backupStart());
        EXPECT_TRUE(button(start, c.option)->text().contains(QString::fromLatin1(c.file))) << c.option;
        QWidget *page = openPage(c.option, c.page);
        ASSERT_TRUE(page) << c.page.toStdString();
        EXPECT_EQ(page->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(visible(page, "picContainer01"));
        // Step two is a second container on the same page, hidden until "Avanti" is pressed, so
        // both containers are checked each time a page opens.
        EXPECT_FALSE(visible(page, "picContainer02"));
        EXPECT_FALSE(enabled(page, "cmdAvanti"));
        EXPECT_FALSE(visible(page, "imgDex"));
        EXPECT_FALSE(visible(page, "imgSin"));
        click(page, "cmdEsci");
        EXPECT_FALSE(live(c.page)) << c.page.toStdString();
        EXPECT_TRUE(mainShown()) << c.page.toStdString();
        // Without this the main window left by one option would still be up for the next, and
        // mainShown() would pass even if that page failed to bring it back.
        WindowRegistry::close(windowname::main());
        settle();
    }

    QWidget *start = WindowRegistry::show(windowname::backupStart());
    click(start, "cmdEsci");
    EXPECT_FALSE(live(windowname::backupStart()));
    EXPECT_TRUE(mainShown());
}

// Shows the pages straight from the registry, since the file is measured as the page opens. Covers
// a missing file, an empty one, whole and partial records, a failed measurement and something
// other than a file under the archive's name.
TEST_F(WizardTest, BackupPagesMeasureTheFileAndTheArchiveIsOpenedAsAlways)
{
    const QString tail =
        QStringLiteral("\r\n\r\nPer effettuare il backup è necessario selezionare la cartella dove si vuole salvare "
                       "la copia di sicurezza del file, dopodiché fare clic sul pulsante Avanti.");
    struct Case {
        int length;
        const char *shown;
    };
    // A length of -1 means that no file is written at all. The counts come from 5342 bytes a
    // record: 10684 / 5342 = 2 and 8013 / 5342 = 1.5, written "1,5".
    const Case cases[] = {
        {-1, "Il file Archivio.zlv misura 0 byte e contiene 0 record."},
        {0, "Il file Archivio.zlv misura 0 byte e contiene 0 record."},
        {10684, "Il file Archivio.zlv misura 10684 byte e contiene 2 record."},
        {8013, "Il file Archivio.zlv misura 8013 byte e contiene 1,5 record."},
    };
    for (const Case &c : cases) {
        // The previous round leaves a file behind, even the round that began with none, so it has
        // to go before the next state is set up.
        QFile::remove(programFile("Archivio.zlv"));
        if (c.length >= 0)
            writeProgramFile("Archivio.zlv", QByteArray(c.length, ' '));
        QWidget *page = WindowRegistry::show(windowname::backupArchive());
        EXPECT_EQ(text(page, "lblInfo01"), QString::fromUtf8(c.shown) + tail) << c.length;
        // Opened the way the archive always is: a missing one is left empty.
        EXPECT_TRUE(QFile::exists(programFile("Archivio.zlv"))) << c.length;
        // For the length -1, max(-1, 0) gives 0: the file that opening the page created is empty.
        // For the other lengths the size must be unchanged by the measuring.
        EXPECT_EQ(readProgramFile("Archivio.zlv").size(), std::max(c.length, 0)) << c.length;
        page->close();
        settle();
    }

    // One that is there but cannot be measured says why, never "0 byte".
    io::failStats(EIO, [](const QByteArray &p) { return p.endsWith("/Archivio.zlv"); });
    // The injected EIO is limited to paths ending in the archive's name and needs to last just
    // while the page opens; the next line lifts it before anything else is checked.
    QWidget *unmeasured = WindowRegistry::show(windowname::backupArchive());
    io::disarm();
    EXPECT_EQ(text(unmeasured, "lblInfo01"),
              "Il file " + QDir::toNativeSeparators(programFile("Archivio.zlv"))
                  + " non può essere letto: il disco ha segnalato un errore di lettura." + tail);
    unmeasured->close();
    settle();
    // Nor anything else at its name: said as the copy says it.
    const QString shown = QDir::toNativeSeparators(programFile("Archivio.zlv"));
    // mkdir() and mkfifo() take the name as bytes, so the path is converted once and kept in a
    // variable that outlives the pointers taken from it.
    const QByteArray name = QFile::encodeName(programFile("Archivio.zlv"));
    const struct {
        const char *what;
        // The lambdas capture nothing and so convert to this plain function pointer. Both calls
        // return 0 on success, which the loop asserts.
        int (*plant)(const char *);
        QString said;
    } others[] = {
        {"folder", [](const char *p) { return ::mkdir(p, 0777); },
         "Al posto del file " + shown + " c'è una cartella: eliminarla o rinominarla e riprovare."},
        {"pipe", [](const char *p) { return ::mkfifo(p, 0666); },
         "Al posto del file " + shown
             + " c'è un file speciale (una pipe o un dispositivo), non un file: eliminarlo o rinominarlo e riprovare."},
    };
    for (const auto &o : others) {
        // mkdir() and mkfifo() fail when the name is taken, so the file left by the measuring
        // rounds has to be removed before the first of them.
        QFile::remove(programFile("Archivio.zlv"));
        ASSERT_EQ(o.plant(name.constData()), 0) << o.what;
        QWidget *other = WindowRegistry::show(windowname::backupArchive());
        EXPECT_EQ(text(other, "lblInfo01"), o.said + tail) << o.what;
        other->close();
        settle();
        ::rmdir(name.constData());
    }
    // rmdir() in the loop takes away the folder but not the pipe, which is removed here.
    QFile::remove(programFile("Archivio.zlv"));

    QWidget *settings = WindowRegistry::show(windowname::backupSettings());
    EXPECT_EQ(text(settings, "lblInfo01"), QStringLiteral("Il file ZelvanoPro.ini misura 0 byte.") + tail);
    // Unlike the archive page, the settings page measures a missing file as 0 bytes without
    // creating it.
    EXPECT_FALSE(QFile::exists(programFile("ZelvanoPro.ini")));
    settings->close();
    settle();

    // With no archive, the page leaves an empty one, which a backup then copies.
    QFile::remove(programFile("Archivio.zlv"));
    QWidget *page = openPage("optBakZlv", windowname::backupArchive());
    ASSERT_TRUE(page);
    toStepTwo(page, copies);
    fake.messages.clear();
    click(page, "cmdEffettua");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("Zelvano Pro - Salvataggio terminato"));
    EXPECT_TRUE(QFile::exists(copyPath("Archivio.bkp")));
    // readFile() would also give 0 for a copy that was not made, so this counts only together with
    // the existence check before it.
    EXPECT_EQ(readFile(copyPath("Archivio.bkp")).size(), 0);
}

// Three backups into one folder: the first finds no copy, the second is answered No, the third
// Yes. The archive is changed from 5342 'a' to 10684 'b' after the first, so the content of the
// copy tells which of them wrote it.
TEST_F(WizardTest, BackupIntoAFolderAndAgainOverTheExistingCopy)
{
    writeProgramFile("Archivio.zlv", QByteArray(5342, 'a'));
    QWidget *page = openPage("optBakZlv", windowname::backupArchive());
    ASSERT_TRUE(page);

    fake.folderAnswers << copies;
    click(page, "cmdSelect");
    EXPECT_EQ(fake.chooserTitles.value(0), QStringLiteral("Seleziona una cartella per il backup :"));
    EXPECT_EQ(text(page, "lblCartella"), copies);
    EXPECT_TRUE(enabled(page, "cmdAvanti"));
    EXPECT_TRUE(visible(page, "imgDex"));

    click(page, "cmdAvanti");
    EXPECT_FALSE(visible(page, "picContainer01"));
    EXPECT_TRUE(visible(page, "picContainer02"));
    EXPECT_EQ(text(page, "lblDest"), copies);
    EXPECT_EQ(text(page, "lblInfo02"),
              QStringLiteral("Si è scelto di salvare la copia di sicurezza del file Archivio.zlv nella cartella"));
    // "Avanti" has nothing further to lead to in step two; the work goes on with "Effettua".
    EXPECT_FALSE(enabled(page, "cmdAvanti"));
    EXPECT_FALSE(visible(page, "imgDex"));

    click(page, "cmdEffettua");
    // One message and no question: the folder held no copy yet, so there was nothing to overwrite.
    ASSERT_NO_FATAL_FAILURE(expectOneMessage(
        QStringLiteral("Zelvano Pro - Salvataggio terminato"),
        QStringLiteral("La copia del file Archivio.zlv è stata effettuata con successo."), MsgIcon::Information));
    EXPECT_EQ(readFile(copyPath("Archivio.bkp")), QByteArray(5342, 'a'));
    EXPECT_TRUE(visible(page, "imgSin"));
    EXPECT_TRUE(enabled(page, "cmdEffettua"));

    const QString question =
        QStringLiteral("ATTENZIONE: nella cartella di destinazione specificata è già presente una copia di "
                       "backup del file Archivio.zlv.\r\n\r\nSi vuole sovrascrivere la copia esistente?");
    writeProgramFile("Archivio.zlv", QByteArray(10684, 'b'));

    // No: the old copy stays and nothing more is said.
    fake.messages.clear();
    // The answer must be in the list before the click, because the question is asked and answered
    // while the click is being handled.
    fake.answers << MsgAnswer::No;
    click(page, "cmdEffettua");
    ASSERT_NO_FATAL_FAILURE(expectQuestion(QStringLiteral("Zelvano Pro - File di backup esistente"), question));
    EXPECT_EQ(readFile(copyPath("Archivio.bkp")), QByteArray(5342, 'a'));
    // The first backup had made this arrow visible, so a refused overwrite has to take it away
    // again.
    EXPECT_FALSE(visible(page, "imgSin"));

    // Yes: the copy is replaced.
    fake.messages.clear();
    fake.answers << MsgAnswer::Yes;
    click(page, "cmdEffettua");
    // The question and then the result: two messages, in the order in which they appeared.
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[0].text, question);
    EXPECT_EQ(fake.messages[1].title, QStringLiteral("Zelvano Pro - Salvataggio terminato"));
    EXPECT_EQ(readFile(copyPath("Archivio.bkp")), QByteArray(10684, 'b'));
    EXPECT_TRUE(visible(page, "imgSin"));
    // Hidden files are listed too, so a temporary file left beside the copy would make this fail.
    EXPECT_EQ(QDir(copies).entryList(QDir::Files | QDir::Hidden), QStringList{"Archivio.bkp"});
}

// Each case lets the page reach step two with a good folder and source, then spoils one of them
// just before the copy. The failure therefore comes from the copy itself and not from the choice.
TEST_F(WizardTest, BackupFailuresAreReportedAndTheCopyStaysAsItWas)
{
    writeProgramFile("ZelvanoPro.ini", "[Post-It]\r\nAppunto=latte\r\n");
    const QString protectedFolder = dir.filePath(QStringLiteral("protetta"));
    const QString goneFolder = dir.filePath(QStringLiteral("sparita"));
    struct Case {
        const char *what;
        QString folder;
        // Run between step two and "Effettua"; it captures the test's paths, so the cases must not
        // outlive this function.
        std::function<void()> before;
        QString reason;
    };
    const QList<Case> cases = {
        {"missing folder", goneFolder, [&] { QDir(dir.path()).rmdir(QStringLiteral("sparita")); },
         QStringLiteral("Accertarsi che il percorso della cartella di destinazione sia valido.")},
        {"read-only folder", protectedFolder, [&] { ::chmod(QFile::encodeName(protectedFolder).constData(), 0555); },
         QStringLiteral("Accertarsi che la cartella e il file di destinazione non siano protetti "
                        "dalla scrittura.")},
        {"missing source", copies, [&] { QFile::remove(programFile("ZelvanoPro.ini")); },
         QStringLiteral("Il file ZelvanoPro.ini non è presente nella cartella di Zelvano Pro.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The folder that is to be missing has to exist while it is being chosen; `before` removes
        // it afterwards.
        QDir(dir.path()).mkpath(c.folder);
        QWidget *page = openPage("optBakIni", windowname::backupSettings());
        ASSERT_TRUE(page) << c.what;
        toStepTwo(page, c.folder);
        c.before();
        fake.messages.clear();
        click(page, "cmdEffettua");
        ASSERT_NO_FATAL_FAILURE(expectFailure(QStringLiteral("Zelvano Pro - Backup fallito"),
                                              QStringLiteral("Impossibile effettuare il backup."), c.reason))
            << c.what;
        // For the missing folder this holds by itself; for the read-only folder and the missing
        // source it shows that no partial or empty copy was left.
        EXPECT_FALSE(QFile::exists(c.folder + QStringLiteral("/ZelvanoPro.bck"))) << c.what;
        EXPECT_FALSE(visible(page, "imgSin"));
        EXPECT_TRUE(visible(page, "picContainer02"));
        EXPECT_EQ(text(page, "lblDest"), c.folder);
        click(page, "cmdEsci");
    }
    ::chmod(QFile::encodeName(protectedFolder).constData(), 0755);
    // Looked at once the folder has its write permission back. Hidden names are included, so the
    // remains of a failed write would show up too.
    EXPECT_TRUE(QDir(protectedFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A drive that is not ready is a removable medium not plugged in: no floppy here.
TEST(BackupTexts, AMissingMediumIsAskedForAsItIsHere)
{
    const QString reason = QStringLiteral(
        "\r\n\r\nAccertarsi che il supporto rimovibile (chiavetta USB o disco esterno) sia collegato e accessibile.");
    // The texts are asked of the operation directly, with no page or fixture. Backup and restore
    // differ in the first sentence and share the reason.
    EXPECT_EQ(BackupOperation::settingsBackup().failureText({CopyFailure::DriveNotReady}),
              QStringLiteral("Impossibile effettuare il backup.") + reason);
    EXPECT_EQ(BackupOperation::archiveRestore().failureText({CopyFailure::DriveNotReady}),
              QStringLiteral("Impossibile effettuare il ripristino.") + reason);
}

// Takes the choice back in step one, then in step two, and at last leaves the wizard halfway.
// After each, the label and the button that needs a choice must agree.
TEST_F(WizardTest, CancelledChoosersTakeTheSelectionBack)
{
    QWidget *page = openPage("optBakZlv", windowname::backupArchive());
    ASSERT_TRUE(page);
    // Two answers for the two clicks below: a folder first, then the empty string that stands for
    // a cancelled chooser.
    fake.folderAnswers << copies << QString();
    click(page, "cmdSelect");
    EXPECT_TRUE(enabled(page, "cmdAvanti"));
    click(page, "cmdSelect");
    EXPECT_EQ(text(page, "lblCartella"), kNoFolder);
    EXPECT_FALSE(enabled(page, "cmdAvanti"));
    EXPECT_FALSE(visible(page, "imgDex"));

    toStepTwo(page, copies);
    // A folder name made of spaces counts as no choice, just like a cancelled chooser.
    fake.folderAnswers << QStringLiteral("   ");
    click(page, "cmdCambia");
    EXPECT_EQ(text(page, "lblDest"), kNoFolder);
    EXPECT_FALSE(enabled(page, "cmdEffettua"));
    fake.folderAnswers << copies;
    click(page, "cmdCambia");
    EXPECT_EQ(text(page, "lblDest"), copies);
    EXPECT_TRUE(enabled(page, "cmdEffettua"));

    // Leaving half way copies nothing; coming back starts afresh.
    click(page, "cmdEsci");
    EXPECT_TRUE(mainShown());
    // isEmpty() is true for the folder because the wizard was left before "Effettua", although a
    // folder had been chosen and confirmed.
    EXPECT_TRUE(QDir(copies).isEmpty());
    page = openPage("optBakZlv", windowname::backupArchive());
    ASSERT_TRUE(page);
    EXPECT_TRUE(visible(page, "picContainer01"));
    EXPECT_EQ(text(page, "lblCartella"), kNoFolder);
}

// The two files differ in both size and content, so the label shows which size belongs to which
// file and the bytes show the direction of the copy. The restore is refused once, then accepted.
TEST_F(WizardTest, RestoreShowsBothSizesAndAsksALastTime)
{
    const QByteArray inUse(5342, 'u');
    const QByteArray copy(16026, 'c');
    writeProgramFile("Archivio.zlv", inUse);
    writeFile(copyPath("Archivio.bkp"), copy);

    QWidget *page = openPage("optRipZlv", windowname::restoreArchive());
    ASSERT_TRUE(page);
    EXPECT_EQ(text(page, "lblCartella"), kNoCopy);
    // The copy's extension as the backup names it.
    EXPECT_EQ(text(page, "lblInfo04"),
              QStringLiteral("Per effettuare il ripristino è necessario selezionare il file di backup con estensione "
                             ".bkp dopodiché fare clic sul pulsante Avanti."));
    toStepTwo(page, copyPath("Archivio.bkp"));
    EXPECT_EQ(fake.chooserTitles.value(0),
              QStringLiteral("Zelvano Pro - Selezionare un file di backup e premere Apri"));
    EXPECT_EQ(text(page, "lblDest"), copyPath("Archivio.bkp"));
    // With 5342 bytes a record, the file in use counts 1 and the copy 16026 / 5342 = 3.
    EXPECT_EQ(text(page, "lblInfo02"),
              QStringLiteral("Si è scelto di sovrascrivere il file Archivio.zlv corrente "
                             "(dimensione: 5342 byte; totale record: 1) con la copia di sicurezza "
                             "(dimensione: 16026 byte; totale record: 3) presente nel seguente "
                             "percorso:"));

    const QString warning =
        QStringLiteral("ULTIMO AVVISO: si sta per sovrascrivere il file di archivio attualmente in uso con la "
                       "copia di backup selezionata.\r\n\r\nSi vuole proprio sovrascrivere il file Archivio.zlv "
                       "esistente?");
    fake.answers << MsgAnswer::No;
    click(page, "cmdEffettua");
    ASSERT_NO_FATAL_FAILURE(expectQuestion(QStringLiteral("Zelvano Pro - Conferma ripristino"), warning));
    // After No, both files are compared: neither the archive nor the copy may change.
    EXPECT_EQ(readProgramFile("Archivio.zlv"), inUse);
    EXPECT_EQ(readFile(copyPath("Archivio.bkp")), copy);
    EXPECT_FALSE(visible(page, "imgSin"));

    fake.messages.clear();
    fake.answers << MsgAnswer::Yes;
    click(page, "cmdEffettua");
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[1].title, QStringLiteral("Zelvano Pro - Ripristino terminato"));
    EXPECT_EQ(fake.messages[1].text,
              QStringLiteral("La copia di backup del file Archivio.zlv è stata ripristinata con successo."));
    EXPECT_EQ(readProgramFile("Archivio.zlv"), copy);
    // The restore copies and does not move, so the backup can be used again.
    EXPECT_EQ(readFile(copyPath("Archivio.bkp")), copy);
    EXPECT_TRUE(visible(page, "imgSin"));

    // A cancelled choice in step 2 takes the sizes away until a copy is chosen again.
    click(page, "cmdCambia");
    EXPECT_FALSE(visible(page, "imgSin"));
    // No answer was queued for this click, and the fake chooser then behaves as if cancelled.
    EXPECT_EQ(text(page, "lblDest"), kNoCopy);
    EXPECT_FALSE(enabled(page, "cmdEffettua"));
    EXPECT_EQ(text(page, "lblInfo02"),
              QStringLiteral("Si è scelto di sovrascrivere il file Archivio.zlv corrente con la "
                             "copia di sicurezza presente nel seguente percorso:"));
    writeFile(copyPath("altro.bkp"), QByteArray(8013, 'x'));
    fake.openFileAnswers << copyPath("altro.bkp");
    click(page, "cmdCambia");
    EXPECT_TRUE(enabled(page, "cmdEffettua"));
    // 8013 / 5342 is 1.5, so the sizes are measured anew for the newly chosen copy and not kept
    // from the first one.
    EXPECT_TRUE(text(page, "lblInfo02").contains(QStringLiteral("(dimensione: 8013 byte; totale record: 1,5)")));
}

// The last warning depends on there being a file to lose, so the same page is used twice: first
// with no settings file, then with one.
TEST_F(WizardTest, SettingsRestoreWithAndWithoutAFileInUse)
{
    const QByteArray saved("[Autocertificazioni]\r\nLuogo Stesura=Lecce\r\n");
    writeFile(copyPath("ZelvanoPro.bck"), saved);

    // No settings file yet: no question, the copy is made.
    QWidget *page = openPage("optRipIni", windowname::restoreSettings());
    ASSERT_TRUE(page);
    toStepTwo(page, copyPath("ZelvanoPro.bck"));
    // The missing file counts as 0 bytes. The copy's 43 are 22 for the section line and 21 for the
    // value line, each with its CR and LF. Settings have no record count.
    EXPECT_EQ(text(page, "lblInfo02"),
              QStringLiteral("Si è scelto di sovrascrivere il file ZelvanoPro.ini corrente "
                             "(dimensione: 0 byte) con la copia di sicurezza (dimensione: 43 "
                             "byte) presente nel seguente percorso:"));
    click(page, "cmdEffettua");
    // No answer was queued and the single message is the result, which shows that no question came
    // before it.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].text,
              QStringLiteral("La copia di backup del file ZelvanoPro.ini è stata ripristinata con successo."));
    EXPECT_EQ(readProgramFile("ZelvanoPro.ini"), saved);

    // With one: the settings page's own last warning.
    writeProgramFile("ZelvanoPro.ini", "altro");
    fake.messages.clear();
    fake.answers << MsgAnswer::No;
    click(page, "cmdEffettua");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].text,
              QStringLiteral("ULTIMO AVVISO: si sta per sovrascrivere il file ZelvanoPro.ini "
                             "attualmente in uso con la copia di backup selezionata.\r\n\r\nSi vuole "
                             "proprio sovrascrivere il file esistente?"));
    EXPECT_EQ(readProgramFile("ZelvanoPro.ini"), QByteArray("altro"));
}

// Three choices that get through step one and are refused when the restore is carried out. In
// each, the archive's bytes must be the same afterwards.
TEST_F(WizardTest, RestoreRefusesAMissingCopyTheFileInUseItselfOrAProtectedOne)
{
    const QByteArray inUse(5342, 'u');
    writeFile(copyPath("buona.bkp"), QByteArray(100, 'b'));
    const QByteArray archivePath = QFile::encodeName(programFile("Archivio.zlv"));
    struct Case {
        const char *what;
        QString choice;
        // The mode given to the archive in use, not to the copy; 0444 takes the write permission
        // away from everyone.
        mode_t mode;
        QString reason;
    };
    const QList<Case> cases = {
        {"missing copy", copyPath("nonesiste.bkp"), 0644, QStringLiteral("Il file di backup selezionato non esiste.")},
        {"same file", programFile("Archivio.zlv"), 0644,
         QStringLiteral("Il file di backup selezionato è il file attualmente in uso.")},
        {"write-protected archive", copyPath("buona.bkp"), 0444,
         QStringLiteral("Accertarsi che la cartella di Zelvano Pro e il file di archivio "
                        "attualmente in uso non siano protetti dalla scrittura.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(archivePath.constData(), 0644);
        // Comes between the two chmod() calls: the file must be writable to be filled, and the
        // case's own mode can be set just after that.
        writeProgramFile("Archivio.zlv", inUse);
        ::chmod(archivePath.constData(), c.mode);
        QWidget *page = openPage("optRipZlv", windowname::restoreArchive());
        ASSERT_TRUE(page);
        toStepTwo(page, c.choice);
        // Checked already before "Effettua": step two measures the chosen copy, and doing so must
        // not create it, unlike the backup page with a missing archive.
        EXPECT_FALSE(QFile::exists(copyPath("nonesiste.bkp"))) << c.what;
        fake.messages.clear();
        click(page, "cmdEffettua");
        ASSERT_NO_FATAL_FAILURE(expectFailure(QStringLiteral("Zelvano Pro - Ripristino fallito"),
                                              QStringLiteral("Impossibile effettuare il ripristino."), c.reason))
            << c.what;
        EXPECT_EQ(readProgramFile("Archivio.zlv"), inUse) << c.what;
        EXPECT_FALSE(visible(page, "imgSin"));
        EXPECT_FALSE(QFile::exists(copyPath("nonesiste.bkp"))) << c.what;
        click(page, "cmdEsci");
    }
}

namespace {

// Whether `w` has the focus and shows it: it looks otherwise without it.
bool showsFocus(QWidget *w)
{
    // Without the focus there would be two equal pictures to compare, so the answer is given at
    // once; this also covers a null widget.
    if (!w || !w->hasFocus())
        return false;
    // Draws the widget with and without the focus and compares the pixels, which does not depend
    // on how the style marks it. The focus is given back before returning, so the key presses that
    // follow still reach the same widget.
    const QImage with = w->grab().toImage();
    w->clearFocus();
    const QImage without = w->grab().toImage();
    w->setFocus();
    return with != without;
}

// A key pressed as the keyboard presses it: where the focus is.
void press(Qt::Key key)
{
    // The key goes to whatever holds the focus, so a test fails here, or in its next check of the
    // focus, when the page has put it in the wrong place.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, key);
    settle();
}

// Gives an empty name when nothing has the focus, so a comparison with a control's name fails
// instead of crashing.
QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// By the keyboard alone: on each page, and after each step, the focus stands
// where the step's work is, and shows; never on "Chiudi" before the work is
// done. The arrows choose among the four options as they move.
TEST_F(WizardTest, TheKeyboardFindsEachStepsWorkAndTheArrowsChoose)
{
    writeProgramFile("ZelvanoPro.ini", "[Post-it]\r\n");
    QWidget *start = WindowRegistry::show(windowname::backupStart());
    ASSERT_TRUE(start);
    start->activateWindow();
    // The focus reaches a widget once its window is active, so checking it earlier would depend on
    // timing. The same wait is made for the next page.
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));
    EXPECT_EQ(focusName(), QStringLiteral("optBakZlv"));
    EXPECT_TRUE(showsFocus(QApplication::focusWidget()));
    const char *options[] = {"optBakZlv", "optBakIni", "optRipZlv", "optRipIni"};
    // Lists the checked options in the order of `options`; comparing the whole list also catches
    // two being checked together.
    const auto chosen = [&] {
        QStringList on;
        for (const char *o : options)
            if (button(start, o)->isChecked())
                on << QString::fromLatin1(o);
        return on;
    };
    // The first option has the focus but is not chosen: focus alone must not enable "Avanti".
    EXPECT_EQ(chosen(), QStringList());
    EXPECT_FALSE(enabled(start, "cmdAvanti"));

    // Each arrow moves to the option before or after and chooses it; at
    // either end it stays.
    const struct {
        Qt::Key key;
        // The option that is focused and chosen after the key. Null means that nothing is chosen
        // yet and the focus is still on the first option, as after the opening Up.
        const char *then;
    } moves[] = {
        {Qt::Key_Up, nullptr},        {Qt::Key_Down, "optBakIni"}, {Qt::Key_Down, "optRipZlv"},
        {Qt::Key_Right, "optRipIni"}, {Qt::Key_Down, "optRipIni"}, {Qt::Key_Left, "optRipZlv"},
        {Qt::Key_Up, "optBakIni"},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(std::to_string(m.key) + " to " + (m.then ? m.then : "nothing"));
        press(m.key);
        const QString then = m.then ? QString::fromLatin1(m.then) : QStringLiteral("optBakZlv");
        EXPECT_EQ(focusName(), then);
        EXPECT_EQ(chosen(), m.then ? QStringList{then} : QStringList());
        // Stays disabled after the opening Up, which moved nowhere, and becomes enabled with the
        // first real move.
        EXPECT_EQ(enabled(start, "cmdAvanti"), m.then != nullptr);
    }
    EXPECT_EQ(button(start, "optBakIni")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));

    // Tab goes on to "Avanti >>".
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("cmdAvanti"));
    EXPECT_TRUE(showsFocus(QApplication::focusWidget()));
    press(Qt::Key_Space);
    QWidget *page = live(windowname::backupSettings());
    ASSERT_TRUE(page);
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));

    // Each step's work, in turn: choosing the folder, going on, carrying out;
    // a change of folder that chose nothing leaves the focus on "Cambia
    // cartella", the only work left.
    const struct {
        // Where the focus must stand before the key is pressed; the result of each key is thus
        // checked by the next row, and that of the last one after the loop.
        const char *focus;
        Qt::Key key;
        QString folder; // the chooser's answer, if the key opens it
    } road[] = {
        {"cmdSelect", Qt::Key_Space, copies}, {"cmdAvanti", Qt::Key_Space, {}},
        {"cmdEffettua", Qt::Key_Tab, {}},     {"cmdCambia", Qt::Key_Space, QString()},
        {"cmdCambia", Qt::Key_Space, copies}, {"cmdEffettua", Qt::Key_Space, {}},
    };
    for (const auto &r : road) {
        SCOPED_TRACE(r.focus);
        EXPECT_EQ(focusName(), QString::fromLatin1(r.focus));
        EXPECT_TRUE(showsFocus(QApplication::focusWidget()));
        // qstrcmp() gives 0 for equal strings, hence the negations. The answer is queued just for
        // Space on a button that opens the chooser; Tab passing by must not leave one waiting.
        if (r.key == Qt::Key_Space && (!qstrcmp(r.focus, "cmdSelect") || !qstrcmp(r.focus, "cmdCambia")))
            fake.folderAnswers << r.folder;
        press(r.key);
    }
    EXPECT_EQ(readFile(copyPath("ZelvanoPro.bck")), QByteArray("[Post-it]\r\n"));
    // The result alone: the folder held no copy, so no question took the focus away on the road.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("Zelvano Pro - Salvataggio terminato"));
    // Done, the page points at "Chiudi", and so does the focus.
    EXPECT_TRUE(visible(page, "imgSin"));
    EXPECT_EQ(focusName(), QStringLiteral("cmdEsci"));
    EXPECT_TRUE(showsFocus(QApplication::focusWidget()));
    press(Qt::Key_Space);
    EXPECT_FALSE(live(windowname::backupSettings()));
    EXPECT_TRUE(mainShown());
}

// Closes the window itself instead of pressing "Chiudi", for the start page and for one of the
// later pages. The second half shows the limit: the main window comes back when the page was the
// last one on screen.
TEST_F(WizardTest, ClosedAnyOtherWayTheWizardStillLeavesForTheMainWindow)
{
    for (const QString &name : {windowname::backupStart(), windowname::backupSettings()}) {
        QWidget *w = WindowRegistry::show(name);
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Closing the native window handle follows the route of a close asked for from outside,
        // not that of the wizard's own button. The handle exists once the window has been shown,
        // which the wait before it makes sure of.
        w->windowHandle()->close();
        EXPECT_FALSE(live(name)) << name.toStdString();
        EXPECT_TRUE(mainShown()) << name.toStdString();
        WindowRegistry::close(windowname::main());
        settle();
    }
    // With another window on screen a page closed by the program just goes.
    QWidget *other = new QWidget;
    // The widget has no parent, so this makes its close() at the end of the test free it as well.
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    WindowRegistry::show(windowname::restoreArchive());
    WindowRegistry::close(windowname::restoreArchive());
    EXPECT_FALSE(live(windowname::restoreArchive()));
    // Means something because the loop above closed the main window after each round; otherwise it
    // could still be up from there.
    EXPECT_FALSE(mainShown());
    other->close();
}

// Opening the help must not replace the wizard: the last check wants the very same start page
// alive behind it.
TEST_F(WizardTest, HelpShowsTheWizardTopic)
{
    QWidget *start = WindowRegistry::show(windowname::backupStart());
    auto *guida = start->findChild<QWidget *>(QStringLiteral("imgGuida"));
    ASSERT_TRUE(guida);
    EXPECT_EQ(guida->toolTip(), QStringLiteral(" Guida "));
    // Clicked directly because the click() helper looks for a QAbstractButton, while this control
    // is fetched as a plain QWidget.
    QTest::mouseClick(guida, Qt::LeftButton, {}, guida->rect().center());
    QWidget *help = live(windowname::help());
    ASSERT_TRUE(help);
    EXPECT_EQ(text(help, "lblTitolo"), QStringLiteral("Copia di sicurezza dei dati"));
    EXPECT_TRUE(text(help, "txtTesto")
                    .contains(QStringLiteral(
                        "la copia del file Archivio.zlv ha estensione .bkp, quella del file ZelvanoPro.ini ha "
                        "estensione .bck.")));
    EXPECT_EQ(live(windowname::backupStart()), start);
}

// The whole round trip: back up both files, change them, restore both, and compare with the
// original bytes. Each pass starts at the main window's button and ends with the main window shown
// again.
TEST_F(WizardFromMainTest, BackupAndRestoreFromTheMainWindow)
{
    const QByteArray archive(10684, 'a');
    const QByteArray settings("[Post-It]\r\nAppunto=chiamare il comune\r\n");
    writeProgramFile("Archivio.zlv", archive);
    writeProgramFile("ZelvanoPro.ini", settings);

    // Has to return a page or null, so it checks with EXPECT and returns early; the loops assert
    // the result. The main window must close on the way into the wizard.
    auto fromMain = [&](const char *option, const QString &page) -> QWidget * {
        QWidget *main = WindowRegistry::show(windowname::main());
        EXPECT_TRUE(main);
        if (!main)
            return nullptr;
        click(main, "cmdBackup");
        EXPECT_FALSE(live(windowname::main()));
        QWidget *start = live(windowname::backupStart());
        EXPECT_TRUE(start && start->isVisible());
        if (!start)
            return nullptr;
        click(start, option);
        click(start, "cmdAvanti");
        return live(page);
    };
    auto leave = [&](QWidget *page) {
        click(page, "cmdEsci");
        EXPECT_TRUE(mainShown());
    };

    // The first pair fixes the element type, and the braces after it are converted to that type.
    for (auto [option, page] :
         {std::pair{"optBakZlv", windowname::backupArchive()}, {"optBakIni", windowname::backupSettings()}}) {
        QWidget *w = fromMain(option, page);
        ASSERT_TRUE(w) << page.toStdString();
        toStepTwo(w, copies);
        click(w, "cmdEffettua");
        leave(w);
    }
    EXPECT_EQ(readFile(copyPath("Archivio.bkp")), archive);
    EXPECT_EQ(readFile(copyPath("ZelvanoPro.bck")), settings);
    // One result for each backup. The copies have different names, so the second finds nothing to
    // overwrite and asks nothing.
    EXPECT_EQ(fake.messages.size(), 2);

    // Both files get other content first; without that, the final comparison would pass even if
    // the restore did nothing.
    writeProgramFile("Archivio.zlv", QByteArray(5342, 'z'));
    writeProgramFile("ZelvanoPro.ini", "[Post-It]\r\nAppunto=\r\n");
    for (auto [option, page, copy] : {std::tuple{"optRipZlv", windowname::restoreArchive(), "Archivio.bkp"},
                                      {"optRipIni", windowname::restoreSettings(), "ZelvanoPro.bck"}}) {
        QWidget *w = fromMain(option, page);
        ASSERT_TRUE(w) << page.toStdString();
        toStepTwo(w, copyPath(QString::fromLatin1(copy)));
        // Both files exist, so each restore asks its last question. One answer is queued for each
        // round, just before its click.
        fake.answers << MsgAnswer::Yes;
        click(w, "cmdEffettua");
        leave(w);
    }
    EXPECT_EQ(readProgramFile("Archivio.zlv"), archive);
    EXPECT_EQ(readProgramFile("ZelvanoPro.ini"), settings);
    // The 2 from the backups, plus a question and a result for each of the two restores: 2 + 2 * 2
    // = 6.
    EXPECT_EQ(fake.messages.size(), 6);
}
