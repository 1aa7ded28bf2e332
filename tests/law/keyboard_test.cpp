// The law reader's article and structure windows work from the keyboard
// alone.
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
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>

#include <utility>

using namespace zp;

namespace {

QWidget *tabUntil(QWidget *window, QWidget *target)
{
    for (int i = 0; i < 14 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    return QApplication::focusWidget();
}

} // namespace

TEST_F(ZpTest, ArticleIsCopiedAndClosedFromTheKeyboard)
{
    StatuteFixture wording;
    int held = -1;
    for (const StatuteArticle &a : statute())
        if (!a.paragraphs.isEmpty()) {
            held = a.number;
            break;
        }
    ASSERT_GT(held, 0);
    auto *w = qobject_cast<ArticleWindow *>(WindowRegistry::instance(windowname::lawArticles()));
    ASSERT_TRUE(w);
    const StatuteArticle &a = statute().at(held - 1);
    w->setArticle(articleCaption(a.number), a.windowTitle, articleText(a));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    child(w, "txtArt")->setFocus();

    QWidget *copy = child(w, "imgCopia");
    EXPECT_EQ(tabUntil(w, copy), copy);
    QTest::keyClick(copy, Qt::Key_Return);
    EXPECT_TRUE(fake.clipboard.startsWith(articleCaption(a.number) + QStringLiteral("\r\n")));
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Copia effettuata con successo"));

    QWidget *closeIcon = child(w, "imgCanc");
    EXPECT_EQ(tabUntil(w, closeIcon), closeIcon);
    QTest::keyClick(closeIcon, Qt::Key_Space);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::lawArticles()) && w->isVisible());
}

TEST_F(ZpTest, StructureChaptersAreChosenAndTheWindowClosedFromTheKeyboard)
{
    auto *w = qobject_cast<StructureWindow *>(WindowRegistry::instance(windowname::lawStructure()));
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QWidget *panel = child(w, "picInfo");
    QWidget *closeIcon = child(w, "cmdChiudi");
    auto row = [w](int chapter) { return child<QLabel>(w, QStringLiteral("lblCapo0%1").arg(chapter)); };
    // It opens with the focus on the outline panel, no row framed.
    EXPECT_EQ(QApplication::focusWidget(), panel);
    for (int chapter = 1; chapter <= 7; ++chapter)
        EXPECT_EQ(row(chapter)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(tabUntil(w, closeIcon), closeIcon);
    // The close icon leads on to the chapter rows, which Enter or the space
    // bar choose as a click does.
    QTest::keyClick(closeIcon, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), row(1));
    EXPECT_EQ(row(1)->frameShape(), QFrame::Box);
    EXPECT_EQ(tabUntil(w, row(3)), row(3));
    EXPECT_EQ(row(1)->frameShape(), QFrame::NoFrame);
    QTest::keyClick(row(3), Qt::Key_Return);
    EXPECT_EQ(w->outlineText(), chapterOutline(3));
    EXPECT_EQ(row(3)->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(QApplication::focusWidget(), panel);
    EXPECT_EQ(tabUntil(w, row(7)), row(7));
    QTest::keyClick(row(7), Qt::Key_Space);
    EXPECT_EQ(w->outlineText(), chapterOutline(7));
    EXPECT_EQ(row(3)->palette().color(QPalette::WindowText), QColor(0, 0, 192));

    EXPECT_EQ(tabUntil(w, closeIcon), closeIcon);
    QTest::keyClick(closeIcon, Qt::Key_Return);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::lawStructure()) && w->isVisible());
}

TEST_F(ZpTest, ReaderOpensTheSelectedArticleWithEnterOnTheListOrTheHint)
{
    ReaderWindow r;
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    r.activateWindow();
    auto *list = child<QListWidget>(&r, "lstArticoli");
    QWidget *hint = child(&r, "lblDoppioClic");
    QWidget *guide = child(&r, "cmdGuida");
    list->setFocus();
    // Before any entry is chosen the hint is hidden and Tab passes it by.
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), guide);
    list->setFocus();
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    ASSERT_GE(r.selectedIndex(), 10);
    const int chosen = r.selectedIndex();
    EXPECT_TRUE(hint->isVisible());
    // `key` on `from` shows the chosen article and leaves it selected; then
    // it is closed and the reader active again.
    auto opensTheChosenArticle = [&](QWidget *from, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(from, key, modifiers);
        settle();
        auto *a = qobject_cast<ArticleWindow *>(WindowRegistry::existing(windowname::lawArticles()));
        ASSERT_TRUE(a && a->isVisible()) << key;
        EXPECT_EQ(child<QLabel>(a, "lblArt")->text(), articleCaption(chosen + 1)) << key;
        EXPECT_EQ(r.selectedIndex(), chosen) << key;
        a->close();
        settle();
        r.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
    };
    // Enter, keypad Enter and the space bar on the list open it, as a
    // double-click does.
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers{}},
                                         {Qt::Key_Enter, Qt::KeypadModifier},
                                         {Qt::Key_Space, Qt::KeyboardModifiers{}}}) {
        list->setFocus();
        opensTheChosenArticle(list, key, modifiers);
    }
    // So does Enter on the hint, the next stop after the list.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), hint);
    opensTheChosenArticle(hint, Qt::Key_Return);
    hint->setFocus();
    QTest::keyClick(hint, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), guide);
}

// With no entry chosen the space bar neither opens an article nor chooses
// one.
TEST_F(ZpTest, ReaderSpaceWithNothingSelectedOpensNothing)
{
    ReaderWindow r;
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    auto *list = child<QListWidget>(&r, "lstArticoli");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    settle();
    EXPECT_EQ(r.selectedIndex(), -1);
    QWidget *a = WindowRegistry::existing(windowname::lawArticles());
    EXPECT_FALSE(a && a->isVisible());
}

TEST_F(ZpTest, ReaderButtonsWorkWithEnter)
{
    auto *r = qobject_cast<ReaderWindow *>(WindowRegistry::show(windowname::law()));
    ASSERT_TRUE(r);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r));
    child(r, "cmdLogo")->setFocus();
    QTest::keyClick(child(r, "cmdLogo"), Qt::Key_Return);
    settle();
    QWidget *structure = WindowRegistry::existing(windowname::lawStructure());
    ASSERT_TRUE(structure);
    EXPECT_TRUE(structure->isVisible());
    structure->close();
    settle();
    child(r, "cmdEsci")->setFocus();
    QTest::keyClick(child(r, "cmdEsci"), Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::law()));
}

namespace {

// The article window showing article `number`, active, with its text box
// focused.
ArticleWindow *showArticle(int number)
{
    auto *w = qobject_cast<ArticleWindow *>(WindowRegistry::instance(windowname::lawArticles()));
    if (!w)
        return nullptr;
    const StatuteArticle &a = statute().at(number - 1);
    w->setArticle(articleCaption(a.number), a.windowTitle, articleText(a));
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    w->activateWindow();
    child(w, "txtArt")->setFocus();
    return w;
}

} // namespace

// Escape closes the article window wherever its focus is.
TEST_F(ZpTest, ArticleWindowClosesWithEscape)
{
    StatuteFixture wording;
    for (const char *focus : {"txtArt", "imgCopia", "imgCanc"}) {
        ArticleWindow *w = showArticle(12);
        ASSERT_TRUE(w) << focus;
        QWidget *at = child(w, focus);
        at->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), at) << focus;
        QTest::keyClick(at, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(WindowRegistry::existing(windowname::lawArticles()) && w->isVisible()) << focus;
    }
}

// Ctrl+C copies the part of the text selected, through the services, as
// the copy icon copies the whole article; with nothing selected it says so
// and leaves the clipboard as it was.
TEST_F(ZpTest, ArticleCtrlCCopiesTheSelectionOrSaysNothingIsSelected)
{
    StatuteFixture wording;
    ArticleWindow *w = showArticle(27);
    ASSERT_TRUE(w);
    auto *text = child<QPlainTextEdit>(w, "txtArt");
    ASSERT_GT(text->toPlainText().size(), 20);
    fake.clipboard = QStringLiteral("prima");
    for (const char *focus : {"txtArt", "imgCopia"}) {
        QWidget *at = child(w, focus);
        at->setFocus();
        QTest::keyClick(at, Qt::Key_C, Qt::ControlModifier);
        ASSERT_EQ(fake.messages.size(), 1) << focus;
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Nessun testo selezionato")) << focus;
        EXPECT_TRUE(fake.lastText().contains(QStringLiteral("icona in basso a sinistra"))) << focus;
        EXPECT_EQ(fake.clipboard, QStringLiteral("prima")) << focus;
        fake.messages.clear();
    }

    // From the first paragraph into the second, selected as a drag of the
    // mouse would.
    QTextCursor c = text->textCursor();
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 2);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    text->setTextCursor(c);
    const QString selected = c.selection().toPlainText();
    ASSERT_TRUE(selected.contains(u'\n'));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(fake.clipboard, QString(selected).replace(u'\n', QStringLiteral("\r\n")));
}
