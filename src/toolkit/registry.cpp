/*
 * Keeps a table of window factories with the window each last made, and a second table from list
 * texts to window names. Showing a window goes through instance, which returns the live one or
 * builds it. Both tables share one queue of deferred registrations, run before an addition or a
 * full listing and when a lookup by name misses. The tables are function statics, so they exist
 * from their first use, whatever the start-up order.
 */
#include "toolkit/registry.h"

#include "toolkit/boxvalue.h"
#include "toolkit/menushortcuts.h"
#include "toolkit/onelinebox.h"
#include "toolkit/scaling.h"

#include <QEvent>
#include <QHash>

#include <utility>

namespace zp {
namespace {

struct Entry {
    WindowRegistry::Factory factory;
    // Becomes null by itself when the window is deleted.
    QPointer<QWidget> live;
};

// Marks a window once it has been shown: a shown window that is hidden again
// has been closed (and is about to be deleted), so it is no longer the live
// instance even before the deferred delete runs.
class ShownMark : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            o->setProperty("zpShown", true);
        return false;
    }
};

bool stale(const QWidget *w)
{
    // A window made but not yet shown is hidden too; without the mark it still counts as live.
    return w->property("zpShown").toBool() && w->isHidden();
}

QHash<QString, Entry> &windows()
{
    static QHash<QString, Entry> w;
    return w;
}

QHash<QString, QString> &declarations()
{
    static QHash<QString, QString> d;
    return d;
}

QStringList &declarationOrder()
{
    static QStringList l;
    return l;
}

QList<std::function<void()>> &pending()
{
    static QList<std::function<void()>> p;
    return p;
}

// A registration run here may register more: it finds the list empty.
void runPending()
{
    while (!pending().isEmpty()) {
        // The batch leaves the queue before it runs, since each add inside it calls runPending
        // again and would otherwise start the same batch anew.
        const QList<std::function<void()>> now = std::exchange(pending(), {});
        for (const auto &registrations : now)
            registrations();
    }
}

} // namespace

void registerLater(std::function<void()> registrations)
{
    pending().append(std::move(registrations));
}

void WindowRegistry::add(const QString &name, Factory factory)
{
    // Deferred registrations go first, so for a name given twice this later factory stays.
    runPending();
    // Only the factory changes; a window already live stays the instance until it closes.
    windows()[name].factory = std::move(factory);
}

bool WindowRegistry::has(const QString &name)
{
    if (!windows().contains(name))
        runPending();
    return windows().contains(name);
}

QStringList WindowRegistry::names()
{
    runPending();
    return windows().keys();
}

QWidget *WindowRegistry::instance(const QString &name)
{
    if (!windows().contains(name))
        runPending();
    // Looked up after runPending, which may insert entries and so invalidate iterators.
    auto it = windows().find(name);
    if (it == windows().end() || !it->factory)
        return nullptr;
    // A closed window may still await its deferred delete; dropping it here lets a fresh one be
    // made at once.
    if (it->live && stale(it->live))
        it->live = nullptr;
    if (!it->live) {
        letMenuShortcutsWin();
        QWidget *w = it->factory();
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->installEventFilter(new ShownMark(w));
        guardTextEntries(w);
        keepOnScreen(w);
        if (w->objectName().isEmpty())
            w->setObjectName(name);
        // Looked up anew because the factory may itself register windows, which can rehash the
        // table and leave `it` dangling.
        windows()[name].live = w;
        return w;
    }
    return it->live;
}

QWidget *WindowRegistry::existing(const QString &name)
{
    // Neither builds a window nor runs deferred registrations.
    auto it = windows().find(name);
    if (it == windows().end() || !it->live || stale(it->live))
        return nullptr;
    return it->live.data();
}

QWidget *WindowRegistry::show(const QString &name)
{
    QWidget *w = instance(name);
    if (w) {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

void WindowRegistry::close(const QString &name)
{
    if (QWidget *w = existing(name))
        w->close();
}

void WindowRegistry::closeAll()
{
    // Closing a window may show another (the main window comes back when a
    // module closes), which changes the table: work on a copy, in rounds.
    for (int round = 0; round < 8; ++round) {
        // Guarded pointers, as closing one window may delete another in the list. The round limit
        // ends the loop even if windows keep reopening or refuse to close.
        QList<QPointer<QWidget>> live;
        for (auto it = windows().cbegin(); it != windows().cend(); ++it)
            if (it->live && !stale(it->live))
                live.append(it->live);
        if (live.isEmpty())
            return;
        for (const QPointer<QWidget> &w : live)
            if (w)
                w->close();
    }
}

void WindowRegistry::reset()
{
    // Must come before the clear, because closeAll finds the windows through the table.
    closeAll();
    windows().clear();
    // Deferred registrations are dropped without running, any declarations among them included.
    pending().clear();
}

QWidget *showInstead(QWidget *current, const QString &next)
{
    QWidget *w = WindowRegistry::show(next);
    // When `next` names the current window itself, it stays open.
    if (w && current && current != w)
        current->close();
    return w;
}

void DeclarationRegistry::add(const QString &listText, const QString &windowName)
{
    runPending();
    // A text added again gets the new window name but keeps its first place in the list.
    if (!declarations().contains(listText))
        declarationOrder().append(listText);
    declarations()[listText] = windowName;
}

QString DeclarationRegistry::windowFor(const QString &listText)
{
    if (!declarations().contains(listText))
        runPending();
    return declarations().value(listText);
}

QStringList DeclarationRegistry::listTexts()
{
    runPending();
    return declarationOrder();
}

void DeclarationRegistry::reset()
{
    // The windows of deferred registrations stay registered; only the list goes.
    runPending();
    declarations().clear();
    declarationOrder().clear();
}

bool setControlText(QWidget *window, const QString &control, const QString &text)
{
    return window && setBoxValue(window->findChild<QWidget *>(control), text);
}

QString controlText(QWidget *window, const QString &control)
{
    // A null window reads as an empty string.
    return window ? boxValue(window->findChild<QWidget *>(control)).toString() : QString();
}

} // namespace zp
