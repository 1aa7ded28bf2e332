#include "law/readerwindow.h"
#include "law/statute.h"
#include "law/tabbedtext.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(TabbedText, TabsGoToTheFirstStopBeyondTheText)
{
    const QFontMetricsF fm(designFont(QStringLiteral("Arial"), 9));
    const QList<int> stops = {30, 70};
    const int wide = qRound(fm.horizontalAdvance(QLatin1Char('W')));
    ASSERT_GT(wide, 3);
    const int past = 31 / wide + 1; // that many W's pass the first stop
    EXPECT_EQ(tabbedPartPositions(QStringLiteral("a"), fm, stops), (QList<int>{0}));
    EXPECT_EQ(tabbedPartPositions(QStringLiteral("\tb"), fm, stops), (QList<int>{0, 30}));
    EXPECT_EQ(tabbedPartPositions(QStringLiteral("i\tb\tc"), fm, stops), (QList<int>{0, 30, 70}));
    EXPECT_EQ(tabbedPartPositions(QString(past, u'W') + QStringLiteral("\tb"), fm, stops), (QList<int>{0, 70}));
    // Beyond the last stop, the next multiple of it.
    EXPECT_EQ(tabbedPartPositions(QStringLiteral("\t\t\tb"), fm, stops), (QList<int>{0, 30, 70, 140}));
}

TEST(TabbedText, EveryArticleTitleLinesUpAtTheSecondStop)
{
    // The list's font at its design size and as the fitting to the screen
    // enlarges it.
    for (const double points : {11.25, 12.25, 14.0}) {
        SCOPED_TRACE(points);
        const QFontMetricsF fm(designFont(QStringLiteral("Times New Roman"), points));
        const QList<int> stops = tabStopPixels(fm, articleListTabStops());
        ASSERT_EQ(stops.size(), 2);
        EXPECT_LT(stops[0], stops[1]);
        for (const StatuteArticle &a : statute())
            EXPECT_EQ(tabbedPartPositions(articleListEntry(a), fm, stops), (QList<int>{0, stops[1]})) << a.number;
    }
}
