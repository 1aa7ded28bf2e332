// The article list's titles stand in one column at every size the list's
// font takes when the reader is fitted to the screen.
#include "law/readerwindow.h"
#include "law/statute.h"
#include "law/tabbedtext.h"
#include "support/child.h"
#include "support/testenv.h"

#include <QImage>
#include <QListWidget>
#include <QTest>

using namespace zp;

namespace {

QFont timesPixels(int px)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(px);
    return f;
}

QStringList articleEntries()
{
    QStringList entries;
    for (const StatuteArticle &a : statute())
        entries.append(articleListEntry(a));
    return entries;
}

} // namespace

TEST(ListColumns, SecondPartsShareTheStopBeyondTheWidestFirstPart)
{
    const QFontMetricsF fm(timesPixels(16));
    const int wide = qRound(fm.horizontalAdvance(QLatin1Char('W')));
    const int past = 31 / wide + 1; // that many W's pass the first stop
    const QList<QList<int>> at =
        columnPartPositions({QStringLiteral("a\tb"), QString(past, u'W') + QStringLiteral("\tc\td"),
                             QStringLiteral("no tab"), QStringLiteral("\te")},
                            fm, {30, 70});
    ASSERT_EQ(at.size(), 4);
    EXPECT_EQ(at[0], (QList<int>{0, 70}));
    // A later TAB goes on from the column as usual.
    EXPECT_EQ(at[1], (QList<int>{0, 70, 140}));
    EXPECT_EQ(at[2], (QList<int>{0}));
    EXPECT_EQ(at[3], (QList<int>{0, 70}));
    // With no TAB anywhere nothing moves.
    EXPECT_EQ(columnPartPositions({QStringLiteral("x")}, fm, {30, 70}), (QList<QList<int>>{{0}}));
}

TEST(ListColumns, ArticleTitlesLineUpAtEveryFittedSize)
{
    // 16 pixels on an 800 x 600 screen, 17 on 1024 x 768 and 1280 x 1024:
    // at 17 the labels of articles 1 to 9 end just short of the first stop.
    const QStringList entries = articleEntries();
    for (int px = 12; px <= 28; ++px) {
        SCOPED_TRACE(px);
        const QFontMetricsF fm(timesPixels(px));
        const QList<int> stops = tabStopPixels(fm, articleListTabStops());
        const QList<QList<int>> at = columnPartPositions(entries, fm, stops);
        ASSERT_EQ(at.size(), kArticleCount);
        for (int i = 0; i < kArticleCount; ++i) {
            ASSERT_EQ(at[i].size(), 2) << i;
            EXPECT_EQ(at[i][1], stops[1]) << "article " << i + 1;
        }
    }
}

TEST_F(ZpTest, ReaderDrawsNoTitleBeforeTheTitleColumn)
{
    ReaderWindow r;
    auto *list = child<QListWidget>(&r, "lstArticoli");
    list->setFont(timesPixels(17));
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    const QFontMetricsF fm(list->font());
    const QList<int> stops = tabStopPixels(fm, articleListTabStops());
    const QImage shot = list->viewport()->grab().toImage();
    const QColor text = list->palette().color(QPalette::Text);
    auto inked = [&](int x, int y) {
        const QColor c = shot.pixelColor(x, y);
        return std::abs(c.blue() - text.blue()) < 100 && c.red() < 140 && c.green() < 140;
    };
    int rowsSeen = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QRect cell = list->visualItemRect(list->item(row)) & shot.rect();
        if (cell.height() < 4)
            continue;
        ++rowsSeen;
        const QString label = list->item(row)->text().section(QLatin1Char('\t'), 0, 0).trimmed();
        // The label's ink begins near the left; the title may begin only at
        // the column, a few pixels of antialiasing aside.
        int labelLeft = -1;
        for (int x = cell.left(); x < cell.right() && labelLeft < 0; ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (inked(x, y)) {
                    labelLeft = x;
                    break;
                }
        ASSERT_GE(labelLeft, 0) << row;
        const int labelEnd = labelLeft + qRound(fm.horizontalAdvance(label)) + 3;
        const int column = labelLeft - qRound(fm.horizontalAdvance(QStringLiteral("  "))) + stops[1];
        for (int x = labelEnd; x < column - 3; ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                ASSERT_FALSE(inked(x, y)) << "row " << row << " has ink at " << x << " before the column at " << column;
    }
    EXPECT_GT(rowsSeen, 9);
}
