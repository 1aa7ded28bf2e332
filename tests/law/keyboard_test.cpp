// The law reader's article and structure windows work from the keyboard
// alone.
#include "toolkit/idioms.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"
#include "law/articlewindow.h"
#include "law/readerwindow.h"
#include "law/statute.h"
#include "law/structure.h"
#include "law/structurewindow.h"
#include "support/testenv.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTest>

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
    int held = -1;
    for (const StatuteArticle &a : statute())
        if (!a.paragraphs.isEmpty()) {
            held = a.number;
            break;
        }
    if (held < 0) {
        GTEST_SKIP() << "no article wording in this build";
    }
    auto *w = qobject_cast<ArticleWindow *>(WindowRegistry::instance(windowname::kLawArticles));
    ASSERT_TRUE(w);
    const StatuteArticle &a = statute().at(held - 1);
    w->setArticle(articleCaption(a.number), a.windowTitle, articleText(a));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    w->txtArt->setFocus();

    EXPECT_EQ(tabUntil(w, w->imgCopia), w->imgCopia);
    QTest::keyClick(w->imgCopia, Qt::Key_Return);
    EXPECT_TRUE(fake.clipboard.startsWith(articleCaption(a.number) + QStringLiteral("\r\n")));
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Copia effettuata con successo"));

    EXPECT_EQ(tabUntil(w, w->imgCanc), w->imgCanc);
    QTest::keyClick(w->imgCanc, Qt::Key_Space);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::kLawArticles) && w->isVisible());
}

TEST_F(ZpTest, StructureChaptersAreChosenAndTheWindowClosedFromTheKeyboard)
{
    auto *w = qobject_cast<StructureWindow *>(WindowRegistry::instance(windowname::kLawStructure));
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    // It opens with the focus on the outline panel, no row framed.
    EXPECT_EQ(QApplication::focusWidget(), w->picInfo);
    for (QLabel *row : w->lblCapo)
        EXPECT_EQ(row->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(tabUntil(w, w->cmdChiudi), w->cmdChiudi);
    // The close icon leads on to the chapter rows, which Enter or the space
    // bar choose as a click does.
    QTest::keyClick(w->cmdChiudi, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->lblCapo[0]);
    EXPECT_EQ(w->lblCapo[0]->frameShape(), QFrame::Box);
    EXPECT_EQ(tabUntil(w, w->lblCapo[2]), w->lblCapo[2]);
    EXPECT_EQ(w->lblCapo[0]->frameShape(), QFrame::NoFrame);
    QTest::keyClick(w->lblCapo[2], Qt::Key_Return);
    EXPECT_EQ(w->outlineText(), chapterOutline(3));
    EXPECT_EQ(w->lblCapo[2]->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(QApplication::focusWidget(), w->picInfo);
    EXPECT_EQ(tabUntil(w, w->lblCapo[6]), w->lblCapo[6]);
    QTest::keyClick(w->lblCapo[6], Qt::Key_Space);
    EXPECT_EQ(w->outlineText(), chapterOutline(7));
    EXPECT_EQ(w->lblCapo[2]->palette().color(QPalette::WindowText), QColor(0, 0, 192));

    EXPECT_EQ(tabUntil(w, w->cmdChiudi), w->cmdChiudi);
    QTest::keyClick(w->cmdChiudi, Qt::Key_Return);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::kLawStructure) && w->isVisible());
}

TEST_F(ZpTest, ReaderOpensTheSelectedArticleFromTheKeyboardThroughTheHint)
{
    ReaderWindow r;
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    r.activateWindow();
    r.lstArticoli->setFocus();
    // Before any entry is chosen the hint is hidden and Tab passes it by.
    QTest::keyClick(r.lstArticoli, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), r.cmdGuida);
    r.lstArticoli->setFocus();
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(r.lstArticoli, Qt::Key_Down);
    ASSERT_GE(r.selectedIndex(), 10);
    const int chosen = r.selectedIndex();
    EXPECT_TRUE(r.lblDoppioClic->isVisible());
    // Enter on the list itself opens nothing.
    QTest::keyClick(r.lstArticoli, Qt::Key_Return);
    settle();
    auto *a = qobject_cast<ArticleWindow *>(WindowRegistry::existing(windowname::kLawArticles));
    EXPECT_FALSE(a && a->isVisible());
    QTest::keyClick(r.lstArticoli, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), r.lblDoppioClic);
    QTest::keyClick(r.lblDoppioClic, Qt::Key_Return);
    settle();
    a = qobject_cast<ArticleWindow *>(WindowRegistry::existing(windowname::kLawArticles));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->lblArt->text(), articleCaption(chosen + 1));
    a->close();
    settle();
    r.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
    r.lblDoppioClic->setFocus();
    QTest::keyClick(r.lblDoppioClic, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), r.cmdGuida);
}

TEST_F(ZpTest, ReaderButtonsWorkWithEnter)
{
    auto *r = qobject_cast<ReaderWindow *>(WindowRegistry::show(windowname::kLaw));
    ASSERT_TRUE(r);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r));
    r->cmdLogo->setFocus();
    QTest::keyClick(r->cmdLogo, Qt::Key_Return);
    settle();
    QWidget *structure = WindowRegistry::existing(windowname::kLawStructure);
    ASSERT_TRUE(structure);
    EXPECT_TRUE(structure->isVisible());
    structure->close();
    settle();
    r->cmdEsci->setFocus();
    QTest::keyClick(r->cmdEsci, Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::kLaw));
}
