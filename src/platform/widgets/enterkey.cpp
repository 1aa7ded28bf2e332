#include "platform/widgets/enterkey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace zp {
namespace {

class EnterPressesButton : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QPushButton *>(o);
        if (!button || !button->isEnabled() || !button->hasFocus())
            return false;
        // A key held down presses the button once, not once a repeat: held
        // on "Avanti >>" it would run through the pages unread.
        if (!k->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void letEnterPressFocusedButtons()
{
    qApp->installEventFilter(new EnterPressesButton(qApp));
}

} // namespace zp
