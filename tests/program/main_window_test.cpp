#include "help/shelltopics.h"
#include "modules.h"
#include "shell/mainwindow.h"
#include "support/child.h"
#include "support/testenv.h"
#include "support/windows.h"
#include "toolkit/helptopics.h"
#include "toolkit/helpwindow.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zp;

namespace {

// The main list as the user sees it, top to bottom, with the window each
// entry opens.
const std::pair<const char *, const char *> kMainList[] = {
    {" - Acquisto medicinali senza obbligo di prescrizione medica", "frmMedicine"},
    {" - Appartenenza a ordini professionali", "frmOrdine"},
    {" - Assolvimento di specifici obblighi contributivi", "frmAssolvo"},
    {" - Attestazione dell'identità del dichiarante a cura dell'ufficio ricevente", "frmRiceve"},
    {" - Autocertificazione contestuale", "frmCumulo"},
    {" - Cittadinanza", "frmCitizen"},
    {" - Conformità di copia di documento all'originale", "frmConforme"},
    {" - Dati contenuti nei registri dello stato civile", "frmRegistri"},
    {" - Decesso del coniuge, dell'ascendente o discendente", "frmMorte"},
    {" - Delega alla riscossione della pensione", "frmDelega"},
    {" - Di aver reso denuncia di furto di veicolo", "frmFurto"},
    {" - Di non aver riportato condanne penali", "frmPenale"},
    {" - Di non essere a conoscenza di essere sottoposto a procedimenti penali", "frmPenale02"},
    {" - Di non trovarsi in stato di liquidazione o di fallimento", "frmFallito"},
    {" - Dichiarazione generica sostitutiva dell'atto di notorietà", "frmNotorio"},
    {" - Dichiarazione generica sostitutiva di certificazione", "frmGenerica"},
    {" - Dichiarazione sostitutiva della certificazione antimafia", "frmNoMafia"},
    {" - Esami sostenuti", "frmEsami"},
    {" - Esistenza in vita", "frmVita"},
    {" - Godimento dei diritti civili e politici", "frmPolitici"},
    {" - Iscrizione alla Camera di Commercio", "frmCommerci"},
    {" - Iscrizione in albi o elenchi tenuti dalla pubblica amministrazione", "frmAlbo"},
    {" - Iscrizione presso associazioni o formazioni sociali di qualsiasi tipo", "frmAssocia"},
    {" - Nascita", "frmNascita"},
    {" - Nascita del figlio", "frmFiglio"},
    {" - Posizione agli effetti degli obblighi militari", "frmLeva"},
    {" - Posizione nel casellario giudiziale", "frmGiudizio"},
    {" - Possesso e numero del codice fiscale", "frmFiscale"},
    {" - Possesso e numero della partita IVA", "frmIva"},
    {" - Qualifica professionale posseduta", "frmAbilita"},
    {" - Qualità di legale rappresentante di persone fisiche o giuridiche, ecc.", "frmTutore"},
    {" - Qualità di vivenza a carico", "frmCarico"},
    {" - Residenza", "frmResidenz"},
    {" - Situazione reddituale o economica", "frmReddito"},
    {" - Stato di casalinga", "frmCasaling"},
    {" - Stato di celibe, coniugato, vedovo o stato libero", "frmStatoCiv"},
    {" - Stato di disoccupazione", "frmDisoccup"},
    {" - Stato di famiglia", "frmFamiglia"},
    {" - Stato di pensionato e categoria di pensione", "frmPensione"},
    {" - Stato di studente", "frmStudente"},
    {" - Titolo di specializzazione, abilitazione, formazione, aggiornamento ecc.", "frmAggiorna"},
    {" - Titolo di studio", "frmStudio"},
    {" - Validità delle informazioni contenute in documento di identità scaduto", "frmDocument"},
};

// Fixture for the tests below. Its helpers act on the real list widget through its viewport, so a
// click passes through the same event handling as a user's click.
class MainWindowTest : public ZpTest
{
protected:
    MainWindow *openMain() { return showWindow<MainWindow>(windowname::main()); }
    // A stand-in module window registered under `name`.
    static void registerStandIn(const QString &name)
    {
        // The factory runs later, when the window is asked for, so it captures the name by value;
        // a reference would dangle once this call has returned. The object name is set so that a
        // test holding only a QWidget can tell which window it is, as the module button test does.
        WindowRegistry::add(name, [name] {
            auto *w = new QWidget;
            w->setObjectName(name);
            return w;
        });
    }
    // Double-clicks the entry at `row`, counted from 0. The row must exist: indexOf gives -1 for a
    // text that is not in the list, and item(-1) is null.
    static void doubleClickRow(MainWindow *w, int row)
    {
        QListWidget *l = child<QListWidget>(w, "lstCert");
        // visualItemRect is relative to the viewport and moves as the list scrolls. Scrolling has
        // to come first, or the centre of a row further down would lie outside the viewport and
        // the click would miss it.
        l->scrollToItem(l->item(row));
        const QPoint at = l->visualItemRect(l->item(row)).center();
        // The plain click comes first, as from a user's hand, so the row is already selected when
        // the double-click arrives.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    // Reads the texts from the widget itself rather than from mainListTexts(), so the comparison
    // with kMainList checks what is on the screen.
    static QStringList shownItems(QListWidget *l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
};

} // namespace

TEST_F(MainWindowTest, ListShowsTheFortyThreeTypesInOrderWithNothingSelected)
{
    MainWindow *w = openMain();
    ASSERT_TRUE(w);
    const QStringList items = shownItems(child<QListWidget>(w, "lstCert"));
    QStringList expected;
    // The table holds UTF-8 text with accented letters, as in "Conformità"; decoding it as Latin-1
    // would turn each such letter into two and the comparison would fail.
    for (const auto &[text, window] : kMainList)
        expected << QString::fromUtf8(text);
    EXPECT_EQ(items, expected);
    // In kMainList this entry has index 10, so the neighbours checked are index 9, the pension
    // delegation, and index 11, the criminal convictions.
    const int furto = int(items.indexOf(QStringLiteral(" - Di aver reso denuncia di furto di veicolo")));
    EXPECT_EQ(items.at(furto - 1), QStringLiteral(" - Delega alla riscossione della pensione"));
    EXPECT_EQ(items.at(furto + 1), QStringLiteral(" - Di non aver riportato condanne penali"));
    EXPECT_TRUE(child<QListWidget>(w, "lstCert")->selectedItems().isEmpty());
    EXPECT_EQ(child<QLabel>(w, "lblInfo")->text(), QStringLiteral("Selezionare un'autocertificazione :"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvano Pro 5.0 © Quirvanda"));
}

TEST_F(MainWindowTest, DoubleClickOpensEveryRegisteredEntryAndClosesTheMainWindow)
{
    DeclarationRegistry::reset();
    const QStringList texts = mainListTexts();
    for (int i = 0; i < texts.size(); ++i) {
        // The index ties text, window name and list row together: " - Nascita" is at index 23 of
        // the list, is registered with frmStandIn23, and row 23 must open that window. This holds
        // only while mainListTexts() has the order of the list shown.
        const QString name = QStringLiteral("frmStandIn%1").arg(i);
        registerStandIn(name);
        DeclarationRegistry::add(texts[i], name);
    }
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        MainWindow *w = openMain();
        ASSERT_TRUE(w);
        doubleClickRow(w, i);
        settle();
        QWidget *opened = WindowRegistry::existing(QStringLiteral("frmStandIn%1").arg(i));
        ASSERT_TRUE(opened);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_FALSE(WindowRegistry::existing(windowname::main()));
        opened->close();
        settle();
    }
}

// Covers two ways for an entry to lead nowhere: " - Residenza" is registered with a name no window
// answers to, and " - Stato di famiglia" is not registered at all. In both cases the main window
// must stay, since closing it would leave the user with nothing.
TEST_F(MainWindowTest, EntriesWithoutAWindowDoNothing)
{
    DeclarationRegistry::reset();
    registerStandIn(QStringLiteral("frmNascita"));
    DeclarationRegistry::add(QStringLiteral(" - Nascita"), QStringLiteral("frmNascita"));
    // Registered text, window name with no window behind it.
    DeclarationRegistry::add(QStringLiteral(" - Residenza"), QStringLiteral("frmSenzaFinestra"));
    MainWindow *w = openMain();
    ASSERT_TRUE(w);
    for (const QString &text : {QStringLiteral(" - Residenza"), QStringLiteral(" - Stato di famiglia")}) {
        doubleClickRow(w, int(mainListTexts().indexOf(text)));
        settle();
        // Comparing with the pointer from before the loop shows that the same window stayed open,
        // not that it closed and a new one took its place.
        EXPECT_EQ(WindowRegistry::existing(windowname::main()), w);
        EXPECT_TRUE(w->isVisible());
    }
    // The only entry with a window behind it was never clicked, so its window must not have been
    // opened in place of the missing ones.
    EXPECT_FALSE(WindowRegistry::existing(QStringLiteral("frmNascita")));
}

TEST_F(MainWindowTest, PromptTurnsToHintAndOpensTheSelectedEntry)
{
    DeclarationRegistry::reset();
    registerStandIn(QStringLiteral("frmNascita"));
    DeclarationRegistry::add(QStringLiteral(" - Nascita"), QStringLiteral("frmNascita"));
    MainWindow *w = openMain();
    ASSERT_TRUE(w);
    // Before any selection the prompt does nothing.
    QTest::mouseClick(child<QLabel>(w, "lblInfo"), Qt::LeftButton);
    settle();
    EXPECT_EQ(WindowRegistry::existing(windowname::main()), w);

    const int row = int(mainListTexts().indexOf(QStringLiteral(" - Nascita")));
    QListWidget *l = child<QListWidget>(w, "lstCert");
    l->scrollToItem(l->item(row));
    // A single click only selects: it changes the prompt's text but opens nothing. The click on
    // the prompt afterwards is what opens the entry.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    EXPECT_EQ(child<QLabel>(w, "lblInfo")->text(),
              QStringLiteral("Fare doppio clic sull'autocertificazione selezionata."));
    QTest::mouseClick(child<QLabel>(w, "lblInfo"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(WindowRegistry::existing(QStringLiteral("frmNascita")));
    EXPECT_FALSE(WindowRegistry::existing(windowname::main()));
}

TEST_F(MainWindowTest, ModuleButtonsLeaveExactlyTheModuleOpen)
{
    const QList<std::pair<const char *, QString>> buttons = {
        {"cmdArchivio", windowname::archive()},
        {"cmdBackup", windowname::backupStart()},
        {"cmdNormativa", windowname::law()},
        {"cmdAggiunte", windowname::tools()},
    };
    for (const auto &[button, module] : buttons) {
        SCOPED_TRACE(button);
        WindowRegistry::reset();
        registerAllModules();
        // Before the module exists the button does nothing.
        if (!WindowRegistry::has(module)) {
            MainWindow *w = openMain();
            QTest::mouseClick(w->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
            settle();
            EXPECT_EQ(WindowRegistry::existing(windowname::main()), w);
            w->close();
            settle();
        }
        registerStandIn(module);
        MainWindow *w = openMain();
        QTest::mouseClick(w->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
        settle();
        // topLevelWidgets() also returns hidden widgets, so only visible ones are counted. Exactly
        // one left means that the module opened, the main window went and nothing else came up.
        QWidgetList open;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible())
                open << t;
        // This has to stop the test on failure, because first() on an empty list is not valid.
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(open.first()->objectName(), module);
        open.first()->close();
        settle();
    }
}

TEST_F(MainWindowTest, AnimationShowsFramesTwoToEightThenStops)
{
    MainWindow *w = openMain();
    ASSERT_TRUE(w);
    child<QTimer>(w, "tmrFade")->stop(); // driven by hand here
    // The frame shown after each tick; a loaded machine may have let the
    // timer tick once or twice before it was stopped.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 8};
    // The tick count is the index into the table: 0 ticks show frame 1, 7 ticks show frame 8, and
    // the eighth tick leaves frame 8 in place. If the timer got in 2 ticks before the stop, frame
    // 3 is expected and the loop goes on from tick 3.
    const int ticked = w->fadeTicks();
    ASSERT_LT(ticked, 8);
    EXPECT_EQ(w->shownFrame(), expected[ticked]);
    for (int tick = ticked + 1; tick <= 8; ++tick) {
        w->fadeTick();
        EXPECT_EQ(w->fadeTicks(), tick);
        EXPECT_EQ(w->shownFrame(), expected[tick]);
    }
    // The timer was stopped by hand above, so it is started again; otherwise the check that the
    // ninth tick stops it would pass whatever fadeTick() did. That tick also sets the count back
    // to 0 and leaves frame 8 showing.
    child<QTimer>(w, "tmrFade")->start();
    w->fadeTick();
    EXPECT_FALSE(child<QTimer>(w, "tmrFade")->isActive());
    EXPECT_EQ(w->fadeTicks(), 0);
    EXPECT_EQ(w->shownFrame(), 8);
}

// The animation runs through its eight frames in order, every tenth of a
// second, and stops by itself; a fresh window runs it again from the first
// frame. The frames are counted as they come, so a busy machine that is
// late with a tick changes nothing.
TEST_F(MainWindowTest, AnimationTimerStopsByItselfAndReplaysOnAFreshWindow)
{
    for (const char *opening : {"first window", "fresh window"}) {
        SCOPED_TRACE(opening);
        auto *w = qobject_cast<MainWindow *>(WindowRegistry::show(windowname::main()));
        ASSERT_TRUE(w);
        auto *timer = child<QTimer>(w, "tmrFade");
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 100);
        QList<int> frames{w->shownFrame()};
        // Slots run in the order they were connected, so this one reads the frame after the
        // window's own handler has changed it. The list starts with the frame shown before any
        // tick and gains one entry per tick: frame 1, then nine ticks giving 2 to 8, 8 and 8, ten
        // entries in all.
        QObject::connect(timer, &QTimer::timeout, w, [&frames, w] { frames.append(w->shownFrame()); });
        // Nine ticks of 100 ms take about 0.9 seconds; the limit of 20 seconds only leaves room
        // for a slow machine.
        ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 20000));
        EXPECT_EQ(frames, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8}));
        EXPECT_EQ(w->fadeTicks(), 0);
        w->close();
        settle();
    }
}

TEST_F(MainWindowTest, HelpShowsTheNineParagraphTopic)
{
    MainWindow *w = openMain();
    QTest::mouseClick(child<QPushButton>(w, "cmdGuida"), Qt::LeftButton);
    settle();
    auto *help = qobject_cast<HelpWindow *>(WindowRegistry::existing(windowname::help()));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->title(), QStringLiteral("Uno sguardo a Zelvano Pro © Quirvanda"));
    // Paragraphs are separated by an empty line in CR LF form. The loop below then finds no line
    // feed inside a paragraph, so each one is a single unbroken line.
    const QStringList paragraphs = help->text().split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 9);
    EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("Zelvano Pro fornisce i modelli")));
    EXPECT_TRUE(
        paragraphs[5].contains(QStringLiteral("la parola chiave \"sigillomaestro\" scritta senza le virgolette.")));
    EXPECT_TRUE(
        paragraphs[8].endsWith(QStringLiteral("calcolare l'età di una persona con relativo giorno di nascita.")));
    for (const QString &p : paragraphs)
        EXPECT_FALSE(p.contains(QLatin1Char('\n')));
    EXPECT_TRUE(w->isVisible()); // the help opens over the main window
}

TEST_F(MainWindowTest, AboutAndLogoOpenOverTheMainWindow)
{
    MainWindow *w = openMain();
    QTest::mouseClick(child<QPushButton>(w, "cmdInfo"), Qt::LeftButton);
    // The second click needs the main window still there after the first, as about and logo do not
    // replace it.
    QTest::mouseClick(child<QPushButton>(w, "cmdLogo"), Qt::LeftButton);
    settle();
    for (const QString &name : {windowname::about(), windowname::logo()}) {
        QWidget *shown = WindowRegistry::existing(name);
        ASSERT_TRUE(shown) << name.toStdString();
        EXPECT_TRUE(shown->isVisible()) << name.toStdString();
    }
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MainWindowTest, ExitClosesTheWindowAndEndsTheProgram)
{
    MainWindow *w = openMain();
    QTest::mouseClick(child<QPushButton>(w, "cmdEsci"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::main()));
    // The fixture's fake counts the request to quit, so the test program keeps running and can
    // check that it was made exactly once.
    EXPECT_EQ(fake.quitCalls, 1);
}

TEST_F(MainWindowTest, MainTopicIsRegisteredForTheGuide)
{
    bool found = false;
    // Title and paragraph count must match on the same topic; a topic with the right title but
    // another length does not count.
    for (const HelpTopic &t : registeredHelpTopics())
        found |= t.title == mainWindowHelpTopic().title && t.paragraphs.size() == 9;
    EXPECT_TRUE(found);
}

TEST_F(MainWindowTest, ClosingTheOpenedWindowBringsBackAFreshMainWindow)
{
    DeclarationRegistry::reset();
    // A declaration window that shows the main window again when it closes.
    class Returning : public QWidget
    {
    protected:
        void closeEvent(QCloseEvent *e) override
        {
            // The main window is shown before the base class handles the close, so it comes up
            // while this window is still on its way out.
            WindowRegistry::show(windowname::main());
            QWidget::closeEvent(e);
        }
    };
    WindowRegistry::add(QStringLiteral("frmNascita"), [] { return new Returning; });
    DeclarationRegistry::add(QStringLiteral(" - Nascita"), QStringLiteral("frmNascita"));

    MainWindow *first = openMain();
    // The QPointer becomes null when the window is deleted, which proves that the first main
    // window is really gone and not just hidden.
    QPointer<MainWindow> firstAlive(first);
    doubleClickRow(first, int(mainListTexts().indexOf(QStringLiteral(" - Nascita"))));
    settle();
    EXPECT_FALSE(firstAlive);
    QElapsedTimer sinceClose;
    // Started before the close, so the time measured is never shorter than the new animation has
    // been running. With 250 ms gone, the division allows at most 2 ticks.
    sinceClose.start();
    WindowRegistry::existing(QStringLiteral("frmNascita"))->close();
    settle();
    auto *again = qobject_cast<MainWindow *>(WindowRegistry::existing(windowname::main()));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(child<QLabel>(again, "lblInfo")->text(), QStringLiteral("Selezionare un'autocertificazione :"));
    EXPECT_TRUE(child<QListWidget>(again, "lstCert")->selectedItems().isEmpty());
    EXPECT_TRUE(child<QTimer>(again, "tmrFade")->isActive());
    // Fresh: its animation started at the close, so on a busy machine it has
    // ticked at most once for each 100 ms gone since.
    EXPECT_LE(again->fadeTicks(), sinceClose.elapsed() / 100);
}

TEST_F(MainWindowTest, EveryEntryIsTheKeyOfItsDeclarationWindow)
{
    // Each registers itself under the very same list text.
    QStringList texts;
    for (const auto &[text, window] : kMainList) {
        texts << QString::fromUtf8(text);
        EXPECT_EQ(DeclarationRegistry::windowFor(texts.last()), QString::fromLatin1(window)) << text;
    }
    // A declaration registered under any other text could never be opened.
    for (const QString &t : DeclarationRegistry::listTexts())
        EXPECT_TRUE(texts.contains(t)) << t.toStdString();
}
