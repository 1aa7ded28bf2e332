#include "platform/widgets/windowplace.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zp {
namespace {

QMargins &lastSeenFrame()
{
    static QMargins frame;
    return frame;
}

// Waits, once the window is shown, for the window manager's frame, which
// the next windows are expected to have: no event tells the window of it
// when the window manager leaves the inside where it was. A window placed
// as if it had none is placed again, before the user could have moved it.
class FrameWatch : public QObject
{
public:
    static constexpr char kName[] = "frameWatch";

    FrameWatch(QWidget *window, const QRect &over, const QRect &area, const QMargins &used)
        : QObject(window)
        , window_(window)
        , over_(over)
        , area_(area)
        , used_(used)
    {
        setObjectName(QLatin1String(kName));
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &FrameWatch::look);
        window->installEventFilter(this);
        if (window->isVisible())
            timer_.start();
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            looks_ = 0;
            last_ = QMargins();
            timer_.start();
        }
        return false;
    }

private:
    void look()
    {
        // A window manager frames a window within moments, once it has set
        // the frame up (the frame holds for two looks); none may be there.
        const QMargins frame = ownFrame(window_);
        const bool held = !frame.isNull() && frame == last_;
        last_ = frame;
        if (!held && ++looks_ < 250)
            return;
        deleteLater();
        timer_.stop();
        window_->removeEventFilter(this);
        if (!held)
            return;
        lastSeenFrame() = frame;
        // Moved while the window manager frames it, a window may be put
        // where Qt heard for an instant it was: only one placed with no
        // frame at all is placed again.
        if (used_.isNull())
            centreFrame(window_, over_, area_, frame);
    }

    QWidget *window_;
    QRect over_, area_;
    QMargins used_;
    QTimer timer_;
    QMargins last_;
    int looks_ = 0;
};

} // namespace

QMargins ownFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    // While the window manager sets the frame up, it may for an instant be
    // smaller than the window it is made for.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return QMargins();
    return frame;
}

QMargins expectedFrame(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QMargins own = ownFrame(window);
    if (own.isNull())
        return lastSeenFrame();
    lastSeenFrame() = own;
    return own;
}

void centreFrame(QWidget *window, const QRect &over, const QRect &area, const QMargins &expected)
{
    if (!window->isWindow())
        return;
    // The native window is made first: then every move places the inside,
    // which the window system keeps where it is put, and no move is taken
    // for the frame's corner.
    window->winId();
    const QMargins own = ownFrame(window);
    const QMargins frame = own.isNull() ? expected : own;
    const QSize outer = window->size().grownBy(frame);
    const QPoint at(std::clamp(over.x() + (over.width() - outer.width()) / 2, area.left(),
                               std::max(area.left(), area.left() + area.width() - outer.width())),
                    std::clamp(over.y() + (over.height() - outer.height()) / 2, area.top(),
                               std::max(area.top(), area.top() + area.height() - outer.height())));
    // QWidget::move() takes the place of the frame as Qt last heard of it,
    // which may be none yet.
    const QPoint heard = window->geometry().topLeft() - window->frameGeometry().topLeft();
    window->move(at + QPoint(frame.left(), frame.top()) - heard);
    if (own.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
        if (QObject *watch = window->findChild<QObject *>(QLatin1String(FrameWatch::kName), Qt::FindDirectChildrenOnly))
            delete watch;
        new FrameWatch(window, over, area, frame);
    }
}

} // namespace zp
