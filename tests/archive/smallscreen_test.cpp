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

// The labels of one frame of the documents page are drawn in one size at
// every screen size: the largest at which all of them show their text whole.
// Each one's text ends before the box on its right.
TEST_F(SmallScreenTest, DocumentLabelsOfOneFrameScaleAlike)
{
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        setScreenSizeForTesting(screen);
        ArchiveWindow *w = open();
        QTest::mouseClick(child<QPushButton>(w, "cmdDocumenti"), Qt::LeftButton);
        QWidget *page = w->box(F::IdCardNumber)->parentWidget()->parentWidget();
        const QList<QWidget *> frames = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(frames.size(), 4);
        for (QWidget *frame : frames) {
            QList<QLabel *> labels;
            for (QLabel *l : frame->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                if (l->isVisible() && !l->text().isEmpty())
                    labels.append(l);
            ASSERT_GE(labels.size(), 3);
            const int size = labels.first()->font().pixelSize();
            bool tightest = size == ptToPx(8.25 + screen.width() / 800.0); // the grown size, where all fit
            for (QLabel *l : labels) {
                EXPECT_EQ(l->font().pixelSize(), size)
                    << l->text().toStdString() << " beside " << labels.first()->text().toStdString();
                QLabel larger(l->text());
                larger.setWordWrap(true);
                QFont f = l->font();
                f.setPixelSize(size + 1);
                larger.setFont(f);
                tightest = tightest || larger.heightForWidth(l->width()) > l->height();
            }
            EXPECT_TRUE(tightest) << "no label of the frame needs " << size << " px";
            for (QLabel *l : labels) {
                const int textEnd = l->x() + l->fontMetrics().horizontalAdvance(l->text());
                for (QWidget *box : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    if (!qobject_cast<QLabel *>(box) && box->x() > l->x() && l->y() <= box->geometry().bottom()
                        && box->y() <= l->geometry().bottom()) {
                        EXPECT_LT(textEnd + 1, box->x()) << l->text().toStdString() << " touches its box";
                    }
            }
        }
        w->close();
        settle();
    }
}

} // namespace
} // namespace zp
