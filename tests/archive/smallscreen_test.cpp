// On a screen of 800 x 600 the archive window
// keeps its design places, and every label shows its text whole.
#include "archivefixture.h"
#include "toolkit/scaling.h"
#include "toolkit/twips.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace zp {
namespace {

class SmallScreenTest : public ArchiveTest
{
protected:
    void SetUp() override
    {
        ArchiveTest::SetUp();
        setScreenSizeForTesting(QSize(800, 600));
    }
    void TearDown() override
    {
        ArchiveTest::TearDown();
        setScreenSizeForTesting(QSize());
    }
};

TEST_F(SmallScreenTest, DocumentLabelsShowTheirTextWhole)
{
    ArchiveWindow *w = open();
    QTest::mouseClick(child<QPushButton>(w, "cmdDocumenti"), Qt::LeftButton);
    int seen = 0;
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (!l->isVisible() || !l->wordWrap() || l->text().isEmpty())
            continue;
        ++seen;
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
        if (l->text() == "Data di scadenza" || l->text() == "Ente di rilascio") {
            EXPECT_GE(l->font().pixelSize(), ptToPx(8.25)) << l->text().toStdString();
        }
    }
    EXPECT_GT(seen, 15);
    // The places are the design's: the expiry label stands where it was laid.
    QLabel *expiry = nullptr;
    for (QLabel *l : w->box(F::IdCardExpiryDate)->parentWidget()->findChildren<QLabel *>())
        if (l->text() == "Data di scadenza")
            expiry = l;
    ASSERT_TRUE(expiry);
    EXPECT_EQ(expiry->geometry(), twRect(4100, 890, 1450, 255));
}

} // namespace
} // namespace zp
