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

// The labels of one row of the documents page are drawn in one size at every
// screen size, and each one's text ends before the box on its right.
TEST_F(SmallScreenTest, DocumentLabelsOfOneRowScaleAlike)
{
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        setScreenSizeForTesting(screen);
        ArchiveWindow *w = open();
        QTest::mouseClick(child<QPushButton>(w, "cmdDocumenti"), Qt::LeftButton);
        QWidget *page = w->box(F::IdCardNumber)->parentWidget()->parentWidget();
        QList<QLabel *> labels;
        for (QLabel *l : page->findChildren<QLabel *>())
            if (l->isVisible() && !l->text().isEmpty())
                labels.append(l);
        EXPECT_GE(labels.size(), 15);
        const auto sameRow = [](const QWidget *a, const QWidget *b) {
            return a->parentWidget() == b->parentWidget() && a->y() <= b->geometry().bottom()
                && b->y() <= a->geometry().bottom();
        };
        for (QLabel *a : labels) {
            for (QLabel *b : labels)
                if (sameRow(a, b)) {
                    EXPECT_EQ(a->font().pixelSize(), b->font().pixelSize())
                        << a->text().toStdString() << " beside " << b->text().toStdString();
                }
            const int textEnd = a->x() + a->fontMetrics().horizontalAdvance(a->text());
            for (QWidget *box : a->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!qobject_cast<QLabel *>(box) && sameRow(a, box) && box->x() > a->x()) {
                    EXPECT_LT(textEnd + 1, box->x()) << a->text().toStdString() << " touches its box";
                }
        }
        w->close();
        settle();
    }
}

} // namespace
} // namespace zp
