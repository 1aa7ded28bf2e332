// The label that acts on a left click, the container kept centred, and the
// fitted picture font.
#include "support/testenv.h"
#include "toolkit/clickables.h"
#include "toolkit/drawing.h"
#include "toolkit/placement.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace zp;

namespace {

// Counts the button releases that reach the label itself.
class ReleaseCounter : public QLabel
{
public:
    using QLabel::QLabel;
    int releases = 0;

protected:
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

void release(QWidget *w, Qt::MouseButton button, QPoint at)
{
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), button, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(ZpTest, LeftClickActsOnlyForALeftReleaseInside)
{
    QWidget win;
    auto *label = new ReleaseCounter(QStringLiteral("Fare doppio clic"), &win);
    label->resize(120, 20);
    int runs = 0;
    onLeftClick(label, [&] { ++runs; });
    win.show();
    settle();

    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(runs, 1);
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(10, 10));
    release(label, Qt::LeftButton, QPoint(130, 10)); // pressed inside, let go beside it
    release(label, Qt::LeftButton, QPoint(10, -3));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(label->releases, 0);
}

TEST_F(ZpTest, ContainerStaysCentredWhateverTheWindowSize)
{
    QWidget win;
    auto *box = new QWidget(&win);
    box->resize(301, 200);
    keepCentred(&win, box);
    win.resize(800, 600);
    win.show();
    settle();
    EXPECT_EQ(box->pos(), QPoint(249, 200));
    // Smaller than the container: its left and top are cut, halves toward zero.
    win.resize(200, 150);
    settle();
    EXPECT_EQ(box->pos(), QPoint(-50, -25));
    delete box; // the window may outlive what it centres
    win.resize(640, 480);
    settle();
}

TEST(Drawing, FittedFontShrinksToTheWidthButNeverBelowSix)
{
    const QString text = QStringLiteral("TESTO UNICO SULLA DOCUMENTAZIONE AMMINISTRATIVA");
    const Face family = Face::TimesNewRoman;
    const QFont wide = fittedFont(family, text, 10000, 24.7, true);
    EXPECT_EQ(wide.pixelSize(), 24);
    EXPECT_TRUE(wide.bold());

    const double width = QFontMetricsF(pixelFont(family, 15, true)).horizontalAdvance(text);
    const QFont fitted = fittedFont(family, text, width, 24, true);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(text), width);
    EXPECT_GT(QFontMetricsF(pixelFont(family, fitted.pixelSize() + 1, true)).horizontalAdvance(text), width);

    EXPECT_EQ(fittedFont(family, text, 5, 24, true).pixelSize(), 6);
}
