#include "toolkit/menushortcuts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace zp {
namespace {

bool menuHasShortcut(const QList<QAction *> &actions, const QKeySequence &key)
{
    for (QAction *a : actions) {
        if (!a->isEnabled())
            continue;
        if (QMenu *sub = a->menu(); sub && menuHasShortcut(sub->actions(), key))
            return true;
        if (a->shortcuts().contains(key))
            return true;
    }
    return false;
}

// Before a key press reaches the focused widget, Qt asks it whether it wants
// the key for itself (ShortcutOverride); a text box says yes to its editing
// keys, and the menu's shortcut is lost. Answering for it, unaccepted, lets
// the menu have the key.
class MenuShortcutPriority : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::ShortcutOverride || !o->isWidgetType())
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        const QKeySequence key(k->keyCombination());
        for (const QMenuBar *bar : static_cast<QWidget *>(o)->window()->findChildren<QMenuBar *>()) {
            if (menuHasShortcut(bar->actions(), key)) {
                e->ignore();
                return true;
            }
        }
        return false;
    }
};

} // namespace

void letMenuShortcutsWin()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new MenuShortcutPriority(qApp);
    qApp->installEventFilter(installed);
}

} // namespace zp
