/*
 * Shows a window application-modal by running a nested event loop until it is hidden or destroyed,
 * then restores its former modality. Where the services run no modal loops, it is only shown and
 * raised.
 */
#include "toolkit/modal.h"

#include "platform/services.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace zp {
namespace {

// Ends the nested loop when the window is hidden or destroyed.
class HideWatch : public QObject
{
public:
    HideWatch(QEventLoop *loop)
        : loop_(loop)
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            loop_->quit();
        return false;
    }

private:
    QEventLoop *loop_;
};

} // namespace

bool modalWaits()
{
    return services().runsModalLoops();
}

void showModal(QWidget *window)
{
    if (!window)
        return;
    if (!modalWaits()) {
        window->show();
        window->raise();
        return;
    }
    QPointer<QWidget> w(window);
    const Qt::WindowModality before = w->windowModality();
    w->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatch watch(&loop);
    w->installEventFilter(&watch);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    w->raise();
    w->activateWindow();
    // If showing the window already led to its hiding, the quit came before exec and would be
    // lost, leaving the loop waiting.
    if (w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    // Null when the window was destroyed during the loop.
    if (w) {
        w->removeEventFilter(&watch);
        w->setWindowModality(before);
    }
}

} // namespace zp
