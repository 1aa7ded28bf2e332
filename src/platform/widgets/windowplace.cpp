#include "platform/widgets/windowplace.h"

#include <QEvent>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace zp {
namespace {

// The window manager frames windows of one kind alike: by their flags and
// by whether they can be resized (openbox gives those a handle below).
struct SeenFrames {
    QHash<quint64, QMargins> byKind;
    QMargins last;
};

SeenFrames &seenFrames()
{
    static SeenFrames seen;
    return seen;
}

quint64 frameKind(const QWidget *window)
{
    return quint64(window->windowFlags()) << 1 | (window->minimumSize() == window->maximumSize() ? 1 : 0);
}

void sawFrame(const QWidget *window, const QMargins &frame)
{
    seenFrames().byKind.insert(frameKind(window), frame);
    seenFrames().last = frame;
}

// Waits, once the window is shown, for the window manager's frame, which
// the next windows are expected to have: no event tells the window of it
// when the window manager leaves the inside where it was. A window placed
// by another frame than its own is placed again, before the user could
// have moved it.
class FrameWatch : public QObject
{
public:
    static constexpr char kName[] = "frameWatch";

    FrameWatch(QWidget *window, std::function<void(const QMargins &)> place, const QMargins &used)
        : QObject(window)
        , window_(window)
        , place_(std::move(place))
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
        sawFrame(window_, frame);
        if (frame != used_)
            place_(frame);
    }

    QWidget *window_;
    std::function<void(const QMargins &)> place_;
    QMargins used_;
    QTimer timer_;
    QMargins last_;
    int looks_ = 0;
};

// Has `place` run again with the window's own frame once the window manager
// has framed it, where it was placed by `used` before that.
void placeAgainWhenFramed(QWidget *window, const QMargins &used, std::function<void(const QMargins &)> place)
{
    if (!ownFrame(window).isNull() || (window->windowFlags() & Qt::FramelessWindowHint))
        return;
    if (QObject *watch = window->findChild<QObject *>(QLatin1String(FrameWatch::kName), Qt::FindDirectChildrenOnly))
        delete watch;
    new FrameWatch(window, std::move(place), used);
}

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
        return seenFrames().byKind.value(frameKind(window), seenFrames().last);
    sawFrame(window, own);
    return own;
}

QRect outerGeometry(const QWidget *window, const QMargins &expected)
{
    const QMargins own = ownFrame(window);
    if (!own.isNull())
        return window->geometry().marginsAdded(own);
    if (!window->testAttribute(Qt::WA_WState_Created))
        return QRect(window->pos(), window->size().grownBy(expected));
    return window->geometry().marginsAdded(expected);
}

void moveFrameTo(QWidget *window, const QPoint &corner, const QMargins &expected)
{
    // The native window is made first: then every move places the inside,
    // which the window system keeps where it is put, and no move is taken
    // for the frame's corner.
    window->winId();
    const QMargins own = ownFrame(window);
    const QMargins frame = own.isNull() ? expected : own;
    // QWidget::move() takes the place of the frame as Qt last heard of it,
    // which may be none yet.
    const QPoint heard = window->geometry().topLeft() - window->frameGeometry().topLeft();
    window->move(corner + QPoint(frame.left(), frame.top()) - heard);
}

void centreFrame(QWidget *window, const QRect &over, const QRect &area, const QMargins &expected)
{
    if (!window->isWindow())
        return;
    window->winId();
    const QMargins own = ownFrame(window);
    const QSize outer = window->size().grownBy(own.isNull() ? expected : own);
    const QPoint at(std::clamp(over.x() + (over.width() - outer.width()) / 2, area.left(),
                               std::max(area.left(), area.left() + area.width() - outer.width())),
                    std::clamp(over.y() + (over.height() - outer.height()) / 2, area.top(),
                               std::max(area.top(), area.top() + area.height() - outer.height())));
    moveFrameTo(window, at, expected);
    placeAgainWhenFramed(window, expected,
                         [window, over, area](const QMargins &frame) { centreFrame(window, over, area, frame); });
}

void setOuterGeometry(QWidget *window, const QRect &outer, const QMargins &expected)
{
    if (!window->isWindow())
        return;
    window->winId();
    const QMargins own = ownFrame(window);
    window->resize(outer.size().shrunkBy(own.isNull() ? expected : own));
    moveFrameTo(window, outer.topLeft(), expected);
    placeAgainWhenFramed(window, expected,
                         [window, outer](const QMargins &frame) { setOuterGeometry(window, outer, frame); });
}

} // namespace zp
