/*
 * Colours a box while it has the focus, and lets Enter run an action or move on to another box.
 * Both work through event filters that the box owns and that are also installed on the line edit
 * of an editable drop-down list. The highlight filter lets every event through, while the Enter
 * filter consumes the key it acts on. A whole Enter order is built from single steps, box to next
 * box.
 */
#include "toolkit/focus.h"

#include "platform/widgets/keyrules.h"
#include "toolkit/wholeobject.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace zp {
namespace {

bool isEnter(QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    // Shift+Enter and the numeric pad's Enter count as well; with Ctrl or Alt the key passes on.
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void setBase(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    // A drop-down list that takes no typing draws its face as a button does.
    auto *list = qobject_cast<QComboBox *>(w);
    const bool face = list && !list->isEditable();
    // Leaves early when the colour is there already, which spares a palette change.
    if (p.color(QPalette::Base) == c && (!face || p.color(QPalette::Button) == c))
        return;
    p.setColor(QPalette::Base, c);
    if (face)
        p.setColor(QPalette::Button, c);
    w->setPalette(p);
    // A combo's editor draws its own background.
    if (list && list->lineEdit()) {
        QPalette lp = list->lineEdit()->palette();
        lp.setColor(QPalette::Base, c);
        list->lineEdit()->setPalette(lp);
    }
}

// Widgets whose key events arrive at an inner widget: watch that one too.
QWidget *keyTarget(QWidget *w)
{
    if (auto *a = qobject_cast<QAbstractScrollArea *>(w))
        return a->viewport();
    return w;
}

class FocusFilter : public QObject
{
public:
    FocusFilter(QWidget *box, QColor leaving)
        : QObject(box)
        , box_(box)
        , boxClass_(box->metaObject())
        , leaving_(leaving)
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!whole(box_, boxClass_))
            return false;
        if (e->type() == QEvent::FocusIn)
            setBase(box_, kFocusColour);
        else if (e->type() == QEvent::FocusOut)
            setBase(box_, leaving_);
        return false;
    }

private:
    QWidget *box_;
    const QMetaObject *boxClass_;
    QColor leaving_;
};

class EnterFilter : public QObject
{
public:
    EnterFilter(QWidget *box, std::function<void()> action)
        : QObject(box)
        , action_(std::move(action))
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (isEnter(e)) {
            action_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> action_;
};

void watch(QWidget *box, QObject *filter)
{
    box->installEventFilter(filter);
    // The line edit has to exist by now: a list made editable after this call has an editor that
    // this filter does not watch.
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}

} // namespace

void addFocusHighlight(QWidget *box, const QColor &leaving)
{
    // A box focused already gets no new FocusIn, so the starting colour is set here.
    setBase(box, box->hasFocus() ? kFocusColour : leaving);
    auto *f = new FocusFilter(box, leaving);
    watch(box, f);
}

void onEnter(QWidget *box, std::function<void()> action)
{
    enterAnswersIn(box);
    auto *f = new EnterFilter(box, std::move(action));
    watch(box, f);
    if (QWidget *inner = keyTarget(box); inner != box)
        inner->installEventFilter(f);
}

void setEnterNext(QWidget *box, QWidget *next)
{
    // Should next be deleted first, the pointer turns null: Enter is still consumed, but the focus
    // stays.
    QPointer<QWidget> target(next);
    onEnter(box, [target] {
        if (target)
            focusBox(target);
    });
}

void focusBox(QWidget *box)
{
    box->setFocus(Qt::OtherFocusReason);
}

void setEnterOrder(const QList<QWidget *> &order, bool ring)
{
    // For a, b, c this links a to b and b to c, and with ring c to a. Without ring the last box
    // gets no Enter handler here, and a single box is not linked to itself.
    for (int i = 0; i < order.size(); ++i) {
        if (i + 1 < order.size())
            setEnterNext(order[i], order[i + 1]);
        else if (ring && order.size() > 1)
            setEnterNext(order[i], order.first());
    }
}

} // namespace zp
