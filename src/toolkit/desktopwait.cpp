#include "toolkit/desktopwait.h"

#include "platform/widgets/titlenotes.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace zp {

namespace {

const char *const kName = "zpDesktopWait";

// A wait under way: the busy cursor is the whole program's, over the
// control just pressed too, and goes with the window should it close first.
class DesktopWait : public QObject
{
public:
    explicit DesktopWait(QWidget *window)
        : QObject(window)
    {
        setObjectName(QLatin1String(kName));
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~DesktopWait() override { QGuiApplication::restoreOverrideCursor(); }
};

DesktopWait *waitOf(const QWidget *window)
{
    // Only this file names a child so.
    return window
        ? static_cast<DesktopWait *>(window->findChild<QObject *>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        : nullptr;
}

} // namespace

void startDesktopWait(QWidget *window, const QString &doing)
{
    if (!window || waitOf(window))
        return;
    setTitleNote(window, new DesktopWait(window), doing + QStringLiteral("..."));
}

void endDesktopWait(QWidget *window)
{
    DesktopWait *wait = waitOf(window);
    if (!wait)
        return;
    clearTitleNote(window, wait);
    delete wait;
}

bool waitsForDesktop(const QWidget *window)
{
    return waitOf(window) != nullptr;
}

void handOverSayingWait(QWidget *window, const QString &target, Handed kind, const QString &doing,
                        std::function<void(HandOff)> refused)
{
    if (waitsForDesktop(window))
        return;
    startDesktopWait(window, doing);
    // Its own wait only: once this one ended, the window may be waiting for
    // the next.
    const QPointer<QObject> wait = waitOf(window);
    services().handOver(target, kind, window, [window, wait, refused = std::move(refused)](HandOff said) {
        if (wait)
            endDesktopWait(window);
        if (said != HandOff::Waiting && said != HandOff::Taken && window->isVisible())
            refused(said);
    });
}

} // namespace zp
