/*
 * Drives the law reader and the windows around it with simulated clicks and keys, from the main
 * window's button to the articles, the chapter structure and the help, and back again. The shared
 * fixture opens the reader and looks windows up in the registry by name, so a test sees whether a
 * window is really there or gone. Actions that open or close a window are followed by settle()
 * before the registry is asked again. Copied text and message boxes are read from the fake
 * services, where the copy tests compare them word for word.
 */
#include "help/lawtopics.h"
#include "law/articlewindow.h"
#include "law/readerwindow.h"
#include "law/statute.h"
#include "law/structure.h"
#include "law/structurewindow.h"
#include "support/child.h"
#include "support/statutefixture.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

using namespace zp;

namespace {

class ReaderTest : public ZpTest
{
protected:
    // Being a member, it is built after the ZpTest part and destroyed before it, once for each
    // test, since gtest makes a new fixture object per test.
    StatuteFixture wording_;

    // The reader as the main window's "Normativa" button opens it.
    ReaderWindow *openFromMain()
    {
        QWidget *main = WindowRegistry::show(windowname::main());
        settle();
        auto *button = main ? main->findChild<QPushButton *>(QStringLiteral("cmdNormativa")) : nullptr;
        // ASSERT macros need a function returning void, so this helper records the failure with
        // EXPECT and returns null; the callers stop on that null with ASSERT_TRUE.
        EXPECT_TRUE(button);
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return qobject_cast<ReaderWindow *>(WindowRegistry::existing(windowname::law()));
    }

    static QPoint entryPoint(QListWidget *l, int row)
    {
        // Scrolling comes first: the item's rectangle is relative to the viewport and changes with
        // the scroll position.
        l->scrollToItem(l->item(row));
        return l->visualItemRect(l->item(row)).center();
    }
    static void clickEntry(QListWidget *l, int row, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, keys, entryPoint(l, row));
    }
    static void doubleClickEntry(QListWidget *l, int row)
    {
        // The point is taken once so that both clicks land on the same spot. The single click
        // selects the entry before the double-click opens it.
        const QPoint at = entryPoint(l, row);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        settle();
    }

    static QListWidget *list(const ReaderWindow *r) { return child<QListWidget>(r, "lstArticoli"); }
    // The hint below the list: a click on it opens the selected entry.
    static QLabel *hint(const ReaderWindow *r) { return child<QLabel>(r, "lblDoppioClic"); }
    // Chapter `chapter` (1..7) of the structure window: its caption, or its bullet.
    static QLabel *chapterRow(const QObject *s, int chapter, bool bullet = false)
    {
        // The chapter number is padded to two digits, so chapter 3 gives "lblCapo03" for the
        // caption and "imgCapo03" for the bullet.
        const QString name = QString::fromLatin1(bullet ? "imgCapo%1" : "lblCapo%1");
        return child<QLabel>(s, name.arg(chapter, 2, 10, QLatin1Char('0')));
    }

    static ArticleWindow *article()
    {
        // Null when no article window is open. Tests ask again after each step instead of keeping
        // a pointer, which closing the window would leave dangling.
        return qobject_cast<ArticleWindow *>(WindowRegistry::existing(windowname::lawArticles()));
    }
    static void closeArticle()
    {
        // With no article open the click is skipped, so calling this twice does no harm.
        if (ArticleWindow *a = article())
            QTest::mouseClick(child(a, "imgCanc"), Qt::LeftButton);
        settle();
    }
};

} // namespace

TEST_F(ReaderTest, OpensInPlaceOfTheMainWindowAndBringsItBackFresh)
{
    ReaderWindow *r = openFromMain();
    ASSERT_TRUE(r);
    // The reader replaces the main window instead of opening over it, so the two are not
    // registered at the same time.
    EXPECT_FALSE(WindowRegistry::existing(windowname::main()));
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(r->isMaximized());
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Normativa sull'autocertificazione: Testo Unico del 20 febbraio 2001"));
    EXPECT_EQ(child(r, "cmdLogo")->toolTip(), QStringLiteral(" Struttura del Testo Unico "));
    EXPECT_EQ(child<QLabel>(r, "lblInfo")->text(), QStringLiteral("Selezionare un articolo dall'elenco sottostante."));

    ASSERT_EQ(list(r)->count(), 78);
    // List rows and the statute share one order, counted from 0: row 0 is Art. 1 and row 77 is
    // Art. 78.
    for (int i = 0; i < 78; ++i)
        EXPECT_EQ(list(r)->item(i)->text(), articleListEntry(statute()[i])) << i;
    EXPECT_EQ(list(r)->item(0)->text(), QStringLiteral("  Art. 1\tDefinizioni"));
    EXPECT_EQ(list(r)->item(77)->text(), QStringLiteral("  Art. 78\tNorme che rimangono in vigore"));
    // -1 stands for no selection. The hint stays hidden until an entry is clicked, as it acts on
    // the selected one.
    EXPECT_EQ(r->selectedIndex(), -1);
    EXPECT_FALSE(hint(r)->isVisible());

    // The first click shows the hint, which stays.
    clickEntry(list(r), 4);
    EXPECT_TRUE(hint(r)->isVisible());
    EXPECT_EQ(hint(r)->text(), QStringLiteral("Fare doppio clic sull'articolo selezionato."));
    clickEntry(list(r), 6);
    EXPECT_TRUE(hint(r)->isVisible());

    QTest::mouseClick(child(r, "cmdEsci"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::law()));
    QWidget *main = WindowRegistry::existing(windowname::main());
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());

    // Opened a second time after a selection was made in the first reader: neither the selection
    // nor the visible hint may carry over.
    r = openFromMain();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->selectedIndex(), -1);
    EXPECT_FALSE(hint(r)->isVisible());
    // The title-bar close brings the main window back too.
    r->close();
    settle();
    EXPECT_TRUE(WindowRegistry::existing(windowname::main()));
}

TEST_F(ReaderTest, EveryEntryOpensItsArticle)
{
    ReaderWindow *r = openFromMain();
    ASSERT_TRUE(r);
    for (int i = 0; i < 78; ++i) {
        SCOPED_TRACE(i);
        doubleClickEntry(list(r), i);
        ArticleWindow *a = article();
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isVisible());
        const StatuteArticle &s = statute()[i];
        // The row counts from 0 and the article number from 1, hence i + 1.
        EXPECT_EQ(child<QLabel>(a, "lblArt")->text(), QStringLiteral("Art. %1").arg(i + 1));
        EXPECT_EQ(child<QLabel>(a, "lblTitolo")->text(), s.windowTitle);
        EXPECT_EQ(a->articleText(), articleText(s));
        closeArticle();
        EXPECT_FALSE(article());
        // Opening and closing an article leaves the reader's selection on the entry it came from.
        EXPECT_EQ(r->selectedIndex(), i);
    }
}

TEST_F(ReaderTest, EdgeCasesOfOpening)
{
    ReaderWindow *r = openFromMain();
    ASSERT_TRUE(r);
    // How the entry is opened: by a double-click or by a click on the hint.
    struct Case {
        // The row in the list, one less than the article number in the caption.
        int index;
        bool byHint;
        const char *caption;
        // UTF-16 because titles hold accented letters, as in "identità"; the captions are plain
        // ASCII and do with Latin-1.
        const char16_t *title;
    };
    // The rows jump about, for instance from 77 straight to 0, so the list has to scroll both ways
    // between cases.
    const Case cases[] = {
        {9, false, "Art. 10", u"Forma ed efficacia del documento informatico"},
        {10, true, "Art. 11", u"Contratti stipulati con strumenti informatici o per via telematica"},
        {77, true, "Art. 78", u"Norme che rimangono in vigore"},
        {0, true, "Art. 1", u"Definizioni"},
        {31, false, "Art. 32", u"Legalizzazione di firme di capi di scuole legalmente riconosciute"},
        {35, true, "Art. 36", u"Carta d'identità e documenti elettronici"},
        {55, false, "Art. 56", u"Operazioni minime del sistema di gestione informatica dei documenti"},
        {60, false, "Art. 61", u"Gestione informatica dei documenti, dei flussi documentali e degli archivi"},
        {65, true, "Art. 66", u"Specificazione delle informazioni previste dal sistema"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        if (c.byHint) {
            // A single click only selects; it is the click on the hint that opens the article.
            clickEntry(list(r), c.index);
            QTest::mouseClick(hint(r), Qt::LeftButton);
            settle();
        } else {
            doubleClickEntry(list(r), c.index);
        }
        ASSERT_TRUE(article());
        EXPECT_EQ(child<QLabel>(article(), "lblArt")->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(child<QLabel>(article(), "lblTitolo")->text(), QString::fromUtf16(c.title));
        closeArticle();
    }

    // A group never opens another group's entry.
    clickEntry(list(r), 6);
    // The selection is still on row 6, Art. 7. Both calls name a group that this entry is expected
    // not to belong to, so neither may open a window.
    r->showArticleGroup(8);
    r->showArticleGroup(2);
    settle();
    EXPECT_FALSE(article());

    // With the selection taken away, the hint (still shown) opens nothing.
    clickEntry(list(r), 6, Qt::ControlModifier);
    // Ctrl+click toggles the row selected just above, which clears the selection. This is an
    // ASSERT because the checks below prove something only while nothing is selected.
    ASSERT_EQ(r->selectedIndex(), -1);
    EXPECT_TRUE(hint(r)->isVisible());
    // Both ways in are tried without a selection: the click on the hint and the direct call.
    QTest::mouseClick(hint(r), Qt::LeftButton);
    r->openSelected();
    settle();
    EXPECT_FALSE(article());
}

// Without a mouse: the arrows choose an entry and Enter (either key) opens it
// as a double-click does; with nothing chosen Enter opens nothing.
TEST_F(ReaderTest, TheKeyboardAloneOpensAnArticle)
{
    ReaderWindow *r = openFromMain();
    ASSERT_TRUE(r);
    r->activateWindow();
    // Keyboard focus needs an active window, so the test waits for activation before it relies on
    // the list having the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(r));
    // The test has not set this focus itself: the reader must open with the list ready for the
    // arrow keys.
    ASSERT_TRUE(list(r)->hasFocus());

    QTest::keyClick(list(r), Qt::Key_Return);
    settle();
    EXPECT_FALSE(article());

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // With nothing selected the first Down lands on row 0, so 3 downs reach row 2, Art. 3. The
        // next 10 start there and reach row 12, Art. 13.
        int downs; // from the entry before
        const char *caption;
    };
    // Key_Return is the main Enter key; Key_Enter with the keypad modifier is the one on the
    // number pad.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 3, "Art. 3"},
        {Qt::Key_Enter, Qt::KeypadModifier, 10, "Art. 13"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        for (int i = 0; i < c.downs; ++i)
            QTest::keyClick(list(r), Qt::Key_Down);
        EXPECT_TRUE(hint(r)->isVisible());
        QTest::keyClick(list(r), c.key, c.modifiers);
        settle();
        ASSERT_TRUE(article());
        EXPECT_TRUE(article()->isVisible());
        EXPECT_EQ(child<QLabel>(article(), "lblArt")->text(), QString::fromLatin1(c.caption));
        closeArticle();
        // The closed article window had taken the activation, so the reader and its list get it
        // back before the next keys. The selection is kept, which the next count of downs relies
        // on.
        r->activateWindow();
        list(r)->setFocus();
    }
}

TEST_F(ReaderTest, CopyingAnArticle)
{
    ReaderWindow *r = openFromMain();
    ASSERT_TRUE(r);
    // A known text put there beforehand tells a clipboard left alone from one that was emptied or
    // overwritten.
    fake.clipboard = QStringLiteral("prima");

    // An article without its wording copies nothing and says nothing.
    const int missing = int(std::find_if(statute().cbegin(), statute().cend(),
                                         [](const StatuteArticle &a) { return a.paragraphs.isEmpty(); })
                            - statute().cbegin());
    // If no article lacked its wording, find_if would return the end and the index would lie past
    // the last row; this stops the test before that row is clicked.
    ASSERT_LT(missing, 78);
    doubleClickEntry(list(r), missing);
    ASSERT_TRUE(article());
    EXPECT_EQ(article()->articleText(), QStringLiteral("Il testo di questo articolo non è incluso nel programma."));
    EXPECT_EQ(child<QLabel>(article(), "lblArt")->text(), QStringLiteral("Art. %1").arg(missing + 1));
    QTest::mouseClick(child(article(), "imgCopia"), Qt::LeftButton);
    EXPECT_EQ(fake.clipboard, QStringLiteral("prima"));
    EXPECT_TRUE(fake.messages.isEmpty());
    closeArticle();

    // Row 26 is Art. 27, one whose wording the test expects to be there.
    doubleClickEntry(list(r), 26);
    ASSERT_TRUE(article());
    EXPECT_EQ(child(article(), "imgCopia")->toolTip(), QStringLiteral(" Copia "));
    QTest::mouseClick(child(article(), "imgCopia"), Qt::LeftButton);
    EXPECT_EQ(fake.clipboard,
              QStringLiteral("Art. 27\r\nCertificazione delle chiavi\r\n\r\n")
                  + statute()[26].paragraphs.join(QStringLiteral("\r\n\r\n")));
    // One empty line after the title, one between each two paragraphs.
    EXPECT_EQ(fake.clipboard.count(QStringLiteral("\r\n\r\n")), statute()[26].paragraphs.size());
    // An ASSERT, since the lines below read messages[0], which must exist.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("Copia effettuata con successo"));
    EXPECT_EQ(fake.messages[0].text,
              QStringLiteral("Il testo relativo all'art. 27 è stato copiato negli Appunti con successo.\r\n\r\n"
                             "E' ora possibile incollarlo in un qualsiasi programma di videoscrittura."));
    EXPECT_EQ(fake.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(fake.messages[0].buttons, MsgButtons::Ok);
    // The window stays open after copying.
    EXPECT_TRUE(article());
}

namespace {
// A clipboard that takes nothing.
class RefusingClipboard : public FakeServices
{
public:
    // The text is dropped and the clipboard field keeps its earlier value. The rest is inherited,
    // so message boxes are still recorded.
    void setClipboardText(const QString &) override { }
};
} // namespace

TEST_F(ReaderTest, ACopyTheClipboardRefusesIsNotConfirmed)
{
    RefusingClipboard refusing;
    refusing.clipboard = QStringLiteral("prima");
    setServices(&refusing);
    // Its destructor also runs when an ASSERT below returns early, so the test never leaves the
    // services pointing at a dead local object. It is declared after the refusing clipboard and is
    // therefore destroyed before it.
    struct Restore {
        FakeServices &back;
        ~Restore()
        {
            // The windows go first, while the services they were opened with are still installed
            // and alive; only then does the usual fake come back.
            WindowRegistry::closeAll();
            settle();
            setServices(&back);
        }
    } restore{fake};
    ReaderWindow *r = openFromMain();
    ASSERT_TRUE(r);
    doubleClickEntry(list(r), 11);
    ASSERT_TRUE(article());
    QTest::mouseClick(child(article(), "imgCopia"), Qt::LeftButton);
    // Checks are made on the refusing object, as the fixture's own fake is not installed during
    // this test.
    EXPECT_EQ(refusing.clipboard, QStringLiteral("prima"));
    ASSERT_EQ(refusing.messages.size(), 1);
    EXPECT_EQ(refusing.messages[0].title, QStringLiteral("Copia non riuscita"));
    EXPECT_EQ(refusing.messages[0].text,
              QStringLiteral("Non è stato possibile copiare il testo relativo all'art. 12 negli Appunti."));
    EXPECT_EQ(refusing.messages[0].icon, MsgIcon::Exclamation);
}

TEST_F(ReaderTest, TheBannerShowsTheStructureAndEachChapterItsOutline)
{
    ReaderWindow *r = openFromMain();
    ASSERT_TRUE(r);
    QTest::mouseClick(child(r, "cmdLogo"), Qt::LeftButton);
    settle();
    auto *s = qobject_cast<StructureWindow *>(WindowRegistry::existing(windowname::lawStructure()));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Struttura del Testo Unico del 20 febbraio 2001"));
    EXPECT_EQ(child(s, "imgGazzetta")->toolTip(),
              QStringLiteral(" Gazzetta Ufficiale della Repubblica Italiana n. 42 del 20 febbraio 2001 "));
    EXPECT_EQ(s->outlineText(),
              QStringLiteral("FARE CLIC SU UNO DEI CAPI\r\nPER VISUALIZZARE L'ARTICOLATO CORRISPONDENTE\r\n"));

    const QColor blue(0, 0, 0xC0), red(0xC0, 0, 0);
    // Captures s by reference, so once s is set to the reopened window further down, the same
    // lambda reads the colours of that one.
    auto colours = [&s] {
        QList<QColor> c;
        for (int chapter = 1; chapter <= 7; ++chapter)
            c.append(chapterRow(s, chapter)->palette().color(QPalette::WindowText));
        return c;
    };
    EXPECT_EQ(colours(), QList<QColor>(7, blue));

    // Rows chosen by the left button on a label, the right one on a bullet,
    // and the same row twice.
    struct Pick {
        int chapter;
        bool image;
        Qt::MouseButton button;
    };
    // Chapter 7 is picked twice in a row, by caption and then by bullet, and chapter 2 returns at
    // the end, so going back to an earlier row is covered too.
    const Pick picks[] = {{1, false, Qt::LeftButton}, {2, true, Qt::RightButton}, {3, false, Qt::RightButton},
                          {4, true, Qt::LeftButton},  {5, false, Qt::LeftButton}, {6, true, Qt::MiddleButton},
                          {7, false, Qt::LeftButton}, {7, true, Qt::LeftButton},  {2, false, Qt::LeftButton}};
    for (const Pick &p : picks) {
        SCOPED_TRACE(p.chapter);
        QLabel *target = chapterRow(s, p.chapter, p.image);
        QTest::mouseClick(target, p.button, {}, target->rect().center());
        EXPECT_EQ(s->outlineText(), chapterOutline(p.chapter));
        // Starting from all blue means the previous choice must have lost its red: exactly one
        // caption is red after a pick. Chapters count from 1 and the list from 0, so chapter 7 is
        // index 6.
        QList<QColor> expected(7, blue);
        expected[p.chapter - 1] = red;
        EXPECT_EQ(colours(), expected);
        EXPECT_EQ(s->focusWidget(), child(s, "picInfo"));
        // A new outline must be shown from its first line.
        EXPECT_EQ(child<QTextEdit>(s, "txtCapi")->verticalScrollBar()->value(), 0);
    }

    QTest::mouseClick(child(s, "cmdChiudi"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::lawStructure()));
    // Comparing with r shows that the same reader stayed open behind the structure window, unlike
    // the main window, which the reader replaces.
    EXPECT_EQ(WindowRegistry::existing(windowname::law()), r);

    // Each opening starts afresh.
    QTest::mouseClick(child(r, "cmdLogo"), Qt::LeftButton);
    settle();
    s = qobject_cast<StructureWindow *>(WindowRegistry::existing(windowname::lawStructure()));
    ASSERT_TRUE(s);
    EXPECT_EQ(colours(), QList<QColor>(7, blue));
    EXPECT_TRUE(s->outlineText().startsWith(QStringLiteral("FARE CLIC")));
}

TEST_F(ReaderTest, HelpAndTheCentredPanel)
{
    ReaderWindow *r = openFromMain();
    ASSERT_TRUE(r);
    EXPECT_EQ(child(r, "cmdGuida")->toolTip(), QStringLiteral(" Guida "));
    EXPECT_EQ(child(r, "cmdEsci")->toolTip(), QStringLiteral(" Chiudi "));
    QTest::mouseClick(child(r, "cmdGuida"), Qt::LeftButton);
    settle();
    QWidget *help = WindowRegistry::existing(windowname::help());
    ASSERT_TRUE(help);
    EXPECT_EQ(controlText(help, QStringLiteral("lblTitolo")), QStringLiteral("Normativa sull'autocertificazione"));
    EXPECT_EQ(lawHelpTopic().paragraphs.size(), 4);
    EXPECT_TRUE(controlText(help, QStringLiteral("txtTesto")).contains(QStringLiteral("78 articoli")));
    help->close();
    settle();

    QWidget *panel = child(r, "picContainer");
    // The reader opens maximized and has to be in its normal state for the sizes below to be
    // applied.
    r->showNormal();
    for (const QSize size : {QSize(1100, 900), QSize(700, 500), QSize(1001, 777)}) {
        r->resize(size);
        settle();
        // Reads the reader's real size rather than the one asked for, in case the window limits
        // it. The division drops a half pixel: a panel 640 wide in a window of 1001 would sit at
        // 361 / 2 = 180.
        EXPECT_EQ(panel->pos(), QPoint((r->width() - panel->width()) / 2, (r->height() - panel->height()) / 2));
    }
}

// A label that acts on keys may hold the focus when its window goes: the
// reader after an article, the structure window after a chapter. Closing
// must not touch the label while it is being destroyed (the sanitizer run
// of this test is what catches a fault here).
TEST_F(ReaderTest, ClosesAfterAnArticleAndTheStructureAfterAChapterWithAFocusedLabel)
{
    ReaderWindow *r = openFromMain();
    ASSERT_TRUE(r);
    clickEntry(list(r), 4);
    doubleClickEntry(list(r), 4);
    ASSERT_TRUE(article());
    EXPECT_EQ(child<QLabel>(article(), "lblArt")->text(), QStringLiteral("Art. 5"));
    closeArticle();
    ASSERT_FALSE(article());

    QTest::mouseClick(child(r, "cmdLogo"), Qt::LeftButton);
    settle();
    // A QPointer becomes null when its object is destroyed, so the check after closing proves the
    // deletion itself and not just that the registry let go of the window.
    QPointer<StructureWindow> s = qobject_cast<StructureWindow *>(WindowRegistry::existing(windowname::lawStructure()));
    ASSERT_TRUE(s);
    s->activateWindow();
    QTest::mouseClick(chapterRow(s, 3), Qt::LeftButton, {}, chapterRow(s, 3)->rect().center());
    EXPECT_EQ(s->outlineText(), chapterOutline(3));
    // Tabs on until the caption has the focus, giving up after 14 keys so that an unreachable
    // label fails the ASSERT below instead of looping forever. If nothing has the focus, the key
    // goes to the window.
    for (int i = 0; i < 14 && QApplication::focusWidget() != chapterRow(s, 3); ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s.data(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chapterRow(s, 3));
    // The box frame is how the focused caption shows itself.
    ASSERT_EQ(chapterRow(s, 3)->frameShape(), QFrame::Box);
    QTest::mouseClick(child(s, "cmdChiudi"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(s);

    r->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(r));
    list(r)->setFocus();
    // The hint is visible since the click on row 4, so Tab can move from the list to it.
    QTest::keyClick(list(r), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), hint(r));
    QPointer<ReaderWindow> gone(r);
    QTest::mouseClick(child(r, "cmdEsci"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(WindowRegistry::existing(windowname::main()));

    // On a desktop the focus may not have left a closed window when it is
    // deleted. A window held inside another, which stays active, is deleted
    // so: its label goes while it still holds the focus.
    QWidget host;
    host.resize(1200, 900);
    // Created directly as children of the host, not through the registry, so the test decides when
    // each is deleted.
    auto *reader = new ReaderWindow(&host);
    auto *structure = new StructureWindow(&host);
    // Hidden explicitly, since showing the host would otherwise show this child too, and it could
    // cover the reader or take part in the Tab order.
    structure->hide();
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // Selecting an entry brings up the hint, which Tab could not reach while hidden.
    clickEntry(list(reader), 4);
    list(reader)->setFocus();
    QTest::keyClick(list(reader), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), hint(reader));
    // Deleted outright rather than closed, so the hint is destroyed while it holds the focus.
    delete reader;
    reader = nullptr;
    structure->show();
    // Gives the loop a known starting point inside the structure window, so there is a focused
    // widget to send the first Tab to.
    child(structure, "picInfo")->setFocus();
    for (int i = 0; i < 14 && QApplication::focusWidget() != chapterRow(structure, 3); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chapterRow(structure, 3));
    // Deleted by hand while the host is still active and the caption focused; left to the host's
    // destructor, it would go under other conditions.
    delete structure;
}
