/*
 * Plays two timed effects in one window. The first show starts the opening: explodeFrame turns
 * elapsed time into a step and the overlay paints the rectangle for it. Independently, a
 * one-second timer runs from construction, and its fourth tick makes startDissolve create the
 * Dissolve, which dissolveFrame feeds with blocks until finishDissolve completes the picture.
 * Progress is measured with clocks, so late timer ticks do not stretch the effects.
 */
#include "shell/logowindow.h"

#include "shell/logoeffects.h"
#include "toolkit/fonts.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace zp {
namespace {

constexpr int kExplodeMs = 300; // the opening, drawn within the window
constexpr int kDissolveMs = 1000;
constexpr int kFrameMs = 15;

// Draws the opening's rectangle over the window's face.
class ExplodeOverlay : public QWidget
{
public:
    ExplodeOverlay(LogoWindow *w)
        : QWidget(w)
        , window_(w)
    {
        // The overlay covers the whole window; clicks must still reach the close button beneath
        // it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(w->rect());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x40, 0x40, 0x40));
        // A paint can come before the first frame, while the step is still 0 and the rectangle
        // would be empty.
        const QRect r = explodeRect(size(), std::max(1, window_->explodeStep()), LogoWindow::kExplodeSteps);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        // A one-pixel outline falls one pixel beyond the rectangle on the right and bottom, so it
        // is drawn smaller.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }

private:
    LogoWindow *window_;
};

} // namespace

LogoWindow::LogoWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(windowname::logo());
    setWindowTitle(QStringLiteral("Zelvano Pro - Quirvanda"));
    setFixedSize(tw(7170), tw(5430));
    fillBackground(this, bgr(0xC0C0C0));

    auto pictureBox = [this](const char *name, const QPixmap &picture) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        placeTw(l, 135, 135, 6885, 4650);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        fillBackground(l, Qt::white);
        l->setPixmap(picture);
        return l;
    };
    destination_ = pictureBox("picDestination", picture(Picture::FirstLogo, QSize(453, 306)));
    // This label stays hidden: it only keeps the second logo for startDissolve to read.
    origin_ = pictureBox("picOrigin", picture(Picture::SecondLogo, QSize(455, 306)));
    origin_->hide();

    close_ = new QPushButton(QStringLiteral("Chiudi"), this);
    close_->setObjectName(QStringLiteral("cmdChiudi"));
    placeTw(close_, 2790, 4950, 1545, 375);
    close_->setFont(designFont(Face::Verdana, 8.25));
    close_->setCursor(Qt::PointingHandCursor);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    secondTimer_ = new QTimer(this);
    secondTimer_->setObjectName(QStringLiteral("Timer1"));
    secondTimer_->setInterval(1000);
    connect(secondTimer_, &QTimer::timeout, this, &LogoWindow::tick);
    secondTimer_->start();

    overlay_ = new ExplodeOverlay(this);
    overlay_->hide();
    explodeTimer_ = new QTimer(this);
    explodeTimer_->setInterval(kFrameMs);
    connect(explodeTimer_, &QTimer::timeout, this, &LogoWindow::explodeFrame);

    dissolveTimer_ = new QTimer(this);
    dissolveTimer_->setInterval(kFrameMs);
    connect(dissolveTimer_, &QTimer::timeout, this, &LogoWindow::dissolveFrame);

    centreOnScreen(this);
}

// Defined here because the unique_ptr needs the complete Dissolve type, which the header only
// declares.
LogoWindow::~LogoWindow() = default;

// The opening runs once: afterwards explodeStep_ stays at kExplodeSteps, so showing the window
// again skips it.
void LogoWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The opening is drawn inside the window: a desktop session gives a
    // program no way to draw on the screen around it.
    if (explodeStep_ == 0 && !explodeTimer_->isActive()) {
        overlay_->raise();
        overlay_->show();
        explodeClock_.start();
        explodeTimer_->start();
    }
}

void LogoWindow::explodeFrame()
{
    const qint64 ms = explodeClock_.elapsed();
    // Multiplying before dividing keeps the fraction: 15 ms gives 15 * 1000 / 300 = step 50, and
    // anything from 300 ms on gives 1000.
    explodeStep_ = int(std::min<qint64>(kExplodeSteps, std::max<qint64>(1, ms * kExplodeSteps / kExplodeMs)));
    overlay_->update();
    if (explodeStep_ >= kExplodeSteps) {
        explodeTimer_->stop();
        overlay_->hide();
    }
}

void LogoWindow::tick()
{
    if (++seconds_ >= 4) {
        startDissolve();
        secondTimer_->stop();
    }
}

void LogoWindow::startDissolve()
{
    // The logo is painted on a white canvas of the label's size, so that both pictures given to
    // Dissolve match in size.
    const QSize area = destination_->size();
    QImage source(area, QImage::Format_RGB32);
    source.fill(Qt::white);
    {
        QPainter p(&source);
        p.drawPixmap(0, 0, origin_->pixmap());
    }
    QImage background(area, QImage::Format_RGB32);
    background.fill(palette().color(QPalette::Window));
    // Pure black pixels of the logo count as transparent and end up in the window's colour.
    dissolve_ = std::make_unique<Dissolve>(source, background, qRgb(0, 0, 0), QRandomGenerator::global()->generate());
    destination_->setPixmap(QPixmap::fromImage(dissolve_->current()));
    dissolveClock_.start();
    dissolveTimer_->start();
}

void LogoWindow::dissolveFrame()
{
    if (!dissolve_)
        return;
    if (dissolveClock_.elapsed() >= kDissolveMs) {
        finishDissolve();
        return;
    }
    // A 460 x 310 label holds 35650 blocks of four pixels, so each frame adds 35650 * 15 / 1000 =
    // 534. Repeated picks leave gaps, which finishDissolve fills.
    const QSize area = destination_->size();
    // Spread over the second about as many blocks as the picture holds.
    dissolve_->addBlocks(std::max(1, area.width() * area.height() / 4 * kFrameMs / kDissolveMs));
    destination_->setPixmap(QPixmap::fromImage(dissolve_->current()));
}

void LogoWindow::finishDissolve()
{
    // Does nothing before the dissolve starts or after it has ended, so it may be called at any
    // time.
    if (!dissolve_ || dissolve_->done())
        return;
    dissolveTimer_->stop();
    dissolve_->finish();
    destination_->setPixmap(QPixmap::fromImage(dissolve_->current()));
}

bool LogoWindow::dissolveRunning() const
{
    return dissolve_ && !dissolve_->done();
}

} // namespace zp
