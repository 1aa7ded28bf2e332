/*
 * Centres windows on their screen and containers in their windows. The one-off functions compute a
 * position and move the widget, while keepCentred installs an event filter that calls
 * centreContainer again at each resize.
 */
#include "toolkit/placement.h"

#include "platform/widgets/windowplace.h"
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
        // A container deleted before its window clears the QPointer, and the filter then does
        // nothing.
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
    const QRect area = screen->availableGeometry();
    centreFrame(window, area, area, frameMargins(window));
}

void centreContainer(QWidget *window, QWidget *container)
{
    // A 400 wide window and a 300 wide container give x = 50.
    container->move((window->width() - container->width()) / 2, (window->height() - container->height()) / 2);
}

void keepCentred(QWidget *window, QWidget *container)
{
    // The window owns the filter. Nothing moves until its next resize event.
    window->installEventFilter(new CentreFilter(window, container));
}

} // namespace zp
