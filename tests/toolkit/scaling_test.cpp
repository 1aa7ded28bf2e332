#include "support/testenv.h"
#include "toolkit/placement.h"
#include "toolkit/scaling.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>

using namespace zp;

namespace {

// A small form of the main window's design size: a band holding a label of
// its own font, a nested panel whose label inherits the panel's font, and a
// list box.
struct Form {
    QWidget form;
    QWidget *band;
    QLabel *label;
    QWidget *panel;
    QLabel *inherits;
    QListWidget *list;

    Form()
    {
        form.setFixedSize(tw(11880), tw(8595));
        band = new QWidget(&form);
        band->setGeometry(0, 136, 792, 266);
        label = new QLabel(QStringLiteral("Selezionare"), band);
        label->setGeometry(300, 12, 197, 13);
        QFont f(QStringLiteral("Verdana"));
        f.setPointSizeF(8.25);
        label->setFont(f);
        panel = new QWidget(band);
        panel->setGeometry(300, 40, 400, 200);
        QFont pf(QStringLiteral("Arial"));
        pf.setPointSizeF(9);
        panel->setFont(pf);
        inherits = new QLabel(QStringLiteral("x"), panel);
        inherits->setGeometry(10, 20, 100, 30);
        list = new QListWidget(&form);
        list->setGeometry(100, 420, 480, 150);
        new QTimer(&form); // not a control: scaling passes it by
    }
};

int scaledInt(int v, double f)
{
    return int(std::lround(v * f));
}

} // namespace

TEST(Scaling, SizesAndFontStepFollowTheScreen)
{
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        Form f;
        const QSize w0 = f.form.size();
        scaleFormToScreen(&f.form, screen);
        const QSize w1(int(double(screen.width()) * w0.width() / 800),
                       int(double(screen.height()) * w0.height() / 600));
        EXPECT_EQ(f.form.size(), w1);
        const double fx = double(w1.width()) / w0.width();
        const double fy = double(w1.height()) / w0.height();
        EXPECT_NEAR(fx, screen.width() / 800.0, 0.002);

        EXPECT_EQ(f.label->geometry(),
                  QRect(scaledInt(300, fx), scaledInt(12, fy), scaledInt(197, fx), scaledInt(13, fy)));
        EXPECT_EQ(f.inherits->geometry(),
                  QRect(scaledInt(10, fx), scaledInt(20, fy), scaledInt(100, fx), scaledInt(30, fy)));
        EXPECT_EQ(f.band->geometry(), QRect(0, scaledInt(136, fy), scaledInt(792, fx), scaledInt(266, fy)));
        EXPECT_EQ(f.list->geometry(),
                  QRect(scaledInt(100, fx), scaledInt(420, fy), scaledInt(480, fx), scaledInt(150, fy)));

        // The width factor is added to the design size in points, once, also
        // for a control whose font came from its container.
        EXPECT_NEAR(f.label->font().pointSizeF(), 8.25 + fx, 0.01);
        EXPECT_NEAR(f.panel->font().pointSizeF(), 9 + fx, 0.01);
        EXPECT_NEAR(f.inherits->font().pointSizeF(), 9 + fx, 0.01);
        EXPECT_NEAR(f.list->font().pointSizeF(), QFont().pointSizeF() + fx, 0.01);
    }
}

TEST(Scaling, PixelFontsGrowByTheSamePoints)
{
    QWidget form;
    form.setFixedSize(792, 573);
    auto *l = new QLabel(&form);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(ptToPx(8.25)); // 11 px at 96 dpi
    l->setFont(f);
    scaleFormToScreen(&form, QSize(1024, 768));
    // 8.25 pt + 1.28 pt = 9.53 pt, 12.7 px.
    EXPECT_EQ(l->font().pixelSize(), 13);
}

TEST(Scaling, EmptyScreenLeavesTheFormAlone)
{
    QWidget form;
    form.resize(200, 100);
    scaleFormToScreen(&form, QSize());
    EXPECT_EQ(form.size(), QSize(200, 100));
}

// A one-line label whose text needs one more line at the grown font takes
// the largest size, down to its design size, at which it fits. The labels
// of its frame in the same design font take that size too, wherever they
// stand in it; those of another frame, or of another font, keep theirs.
TEST(Scaling, OneLineLabelKeepsItsTextWholeAndItsFrameAlike)
{
    QWidget form;
    form.setFixedSize(792, 573);
    auto *frame = new QWidget(&form);
    frame->setGeometry(0, 0, 400, 100);
    auto *other = new QWidget(&form);
    other->setGeometry(0, 100, 400, 100);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(ptToPx(8.25));
    QFont bold = f;
    bold.setBold(true);
    const auto label = [](const char *text, QWidget *parent, const QFont &font, int y) {
        auto *l = new QLabel(QString::fromUtf8(text), parent);
        l->setFont(font);
        l->setWordWrap(true);
        l->setGeometry(200, y, 190, 17);
        return l;
    };
    QLabel *tight = label("Data di scadenza", frame, f, 0);
    tight->setGeometry(0, 0, QFontMetrics(f).horizontalAdvance(tight->text()) + 2, 17);
    QLabel *below = label("Numero", frame, f, 60);
    QLabel *ownFont = label("Comune", frame, bold, 30);
    QLabel *elsewhere = label("Tipo", other, f, 0);
    scaleFormToScreen(&form, QSize(800, 600));
    EXPECT_LE(tight->heightForWidth(tight->width()), tight->height());
    EXPECT_EQ(tight->font().pixelSize(), ptToPx(8.25));
    EXPECT_EQ(below->font().pixelSize(), ptToPx(8.25));
    EXPECT_EQ(ownFont->font().pixelSize(), 12); // 9.25 pt
    EXPECT_EQ(elsewhere->font().pixelSize(), 12);
}

// The frame a window manager adds is counted: a window never reaches past the
// available area, and one larger than it becomes smaller.
TEST(Placement, FrameStaysInsideTheAvailableArea)
{
    const QRect area(0, 24, 800, 576); // a panel at the top
    const struct {
        QRect frame, inside;
    } cases[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}}, {{4, -3, 800, 606}, {0, 24, 800, 576}},
        {{-20, 500, 300, 200}, {0, 400, 300, 200}},   {{700, 30, 300, 200}, {500, 30, 300, 200}},
        {{0, 0, 1000, 100}, {0, 24, 800, 100}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frameInside(c.frame, area), c.inside) << c.frame.x() << "," << c.frame.y();

    // The main window's design size under a title bar of 27 pixels.
    const QMargins frame(1, 27, 1, 1);
    QWidget fixed;
    fixed.setFixedSize(tw(11880), tw(8595));
    fixed.move(4, 0);
    fitInside(&fixed, QRect(0, 0, 800, 600), frame);
    EXPECT_EQ(fixed.size(), QSize(792, 600 - 28));
    EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
    EXPECT_EQ(fixed.pos(), QPoint(4, 0));
    QWidget free;
    free.resize(900, 300);
    free.move(-10, 400);
    fitInside(&free, area, frame);
    EXPECT_EQ(free.size(), QSize(798, 300));
    EXPECT_EQ(free.pos(), QPoint(0, 600 - 328));
}

// Centring counts the frame too, so the window is shown whole.
TEST(Placement, CentringAndShowingKeepTheWindowOnScreen)
{
    QWidget sized;
    sized.resize(400, 300);
    centreOnScreen(&sized);
    const QRect area = sized.screen()->availableGeometry();
    const QSize outer = sized.size().grownBy(frameMargins(&sized));
    EXPECT_EQ(sized.pos(),
              area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2));
    auto *big = new QWidget;
    big->setAttribute(Qt::WA_DeleteOnClose);
    big->setFixedSize(area.width() + 50, area.height() + 40);
    keepOnScreen(big);
    big->move(area.topLeft() - QPoint(30, 30));
    big->show();
    EXPECT_TRUE(area.contains(big->frameGeometry())) << big->frameGeometry().width();
    big->close();
}

// A window its code never placed opens centred on the available area, not
// where it happens to stand (as a window manager may put it, past the
// screen's bottom); one that was placed keeps its place where it fits.
TEST(Placement, AWindowNobodyPlacedOpensCentredOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget unplaced;
    unplaced.resize(area.width() - 43, area.height() - 36);
    unplaced.move(area.topLeft() + QPoint(2, 40));
    unplaced.setAttribute(Qt::WA_Moved, false); // a place nobody chose
    keepOnScreen(&unplaced);
    unplaced.show();
    EXPECT_TRUE(area.contains(unplaced.frameGeometry())) << unplaced.frameGeometry().bottom();
    // Centred by the frame the program expects, which may be off by the
    // frame's own few pixels.
    const QPoint off = unplaced.frameGeometry().center() - area.center();
    EXPECT_LE(off.manhattanLength(), 6) << off.x() << "," << off.y();

    QWidget placedWindow;
    placedWindow.resize(300, 200);
    placedWindow.move(area.topLeft() + QPoint(10, 20));
    keepOnScreen(&placedWindow);
    placedWindow.show();
    EXPECT_EQ(placedWindow.pos(), area.topLeft() + QPoint(10, 20));
}
