#include "toolkit/placement.h"

#include "toolkit/scaling.h"
#include "toolkit/wholeobject.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace zp {
namespace {

class CentreFilter : public QObject
{
public:
    CentreFilter(QWidget *window, QWidget *container)
        : QObject(window)
        , window_(window)
        , windowClass_(window->metaObject())
        , container_(container)
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize && container_ && whole(window_, windowClass_))
            centreContainer(window_, container_);
        return false;
    }

private:
    QWidget *window_;
    const QMetaObject *windowClass_;
    QPointer<QWidget> container_;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is centred, and never put past the area's top or left.
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frameMargins(window));
    window->move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                 area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

void centreContainer(QWidget *window, QWidget *container)
{
    container->move((window->width() - container->width()) / 2, (window->height() - container->height()) / 2);
}

void keepCentred(QWidget *window, QWidget *container)
{
    window->installEventFilter(new CentreFilter(window, container));
}

} // namespace zp
