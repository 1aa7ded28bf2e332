// The law reader's article and structure windows work from the keyboard
// alone.
#include "app/idioms.h"
#include "app/registry.h"
#include "law/articlewindow.h"
#include "law/statute.h"
#include "law/structurewindow.h"
#include "support/testenv.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace zp;

namespace {

QWidget *tabUntil(QWidget *window, QWidget *target)
{
    for (int i = 0; i < 10 && QApplication::focusWidget() != target; ++i)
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
    ASSERT_GT(held, 0);
    auto *w = qobject_cast<ArticleWindow *>(WindowRegistry::instance(QStringLiteral("frmArticoli")));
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
    EXPECT_FALSE(WindowRegistry::existing(QStringLiteral("frmArticoli")) && w->isVisible());
}

TEST_F(ZpTest, StructureClosesFromTheKeyboard)
{
    auto *w = qobject_cast<StructureWindow *>(WindowRegistry::instance(QStringLiteral("frmStruttura")));
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    w->picInfo->setFocus();
    EXPECT_EQ(tabUntil(w, w->cmdChiudi), w->cmdChiudi);
    QTest::keyClick(w->cmdChiudi, Qt::Key_Return);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(QStringLiteral("frmStruttura")) && w->isVisible());
}
