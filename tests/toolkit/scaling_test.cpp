#include "toolkit/scaling.h"
#include "toolkit/twips.h"
#include "support/testenv.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QWidget>

#include <cmath>

using namespace zp;

namespace {

// A small form of the main window's design size: a band holding a label of
// its own font, a nested panel whose label inherits the panel's font, and a
// list box.
struct Form
{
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
        new QTimer(&form);  // not a control: scaling passes it by
    }
};

int scaledInt(int v, double f) { return int(std::lround(v * f)); }

} // namespace

TEST(Scaling, SizesAndFontStepFollowTheScreen)
{
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        Form f;
        const QSize w0 = f.form.size();
        scaleFormToScreen(&f.form, screen);
        const QSize w1(int(double(screen.width()) * w0.width() / 800), int(double(screen.height()) * w0.height() / 600));
        EXPECT_EQ(f.form.size(), w1);
        const double fx = double(w1.width()) / w0.width();
        const double fy = double(w1.height()) / w0.height();
        EXPECT_NEAR(fx, screen.width() / 800.0, 0.002);

        EXPECT_EQ(f.label->geometry(), QRect(scaledInt(300, fx), scaledInt(12, fy), scaledInt(197, fx), scaledInt(13, fy)));
        EXPECT_EQ(f.inherits->geometry(), QRect(scaledInt(10, fx), scaledInt(20, fy), scaledInt(100, fx), scaledInt(30, fy)));
        EXPECT_EQ(f.band->geometry(), QRect(0, scaledInt(136, fy), scaledInt(792, fx), scaledInt(266, fy)));
        EXPECT_EQ(f.list->geometry(), QRect(scaledInt(100, fx), scaledInt(420, fy), scaledInt(480, fx), scaledInt(150, fy)));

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
    f.setPixelSize(ptToPx(8.25));  // 11 px at 96 dpi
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
