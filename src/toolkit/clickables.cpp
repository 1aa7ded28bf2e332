/*
 * Gives plain widgets the behaviour of buttons through event filters. Each call that adds an
 * action creates a filter as a child of the widget and installs it on that same widget, so the
 * filter goes when the widget does. One filter class handles mouse releases, the other focus
 * changes and key presses, and they share no state.
 */
#include "toolkit/clickables.h"

#include "toolkit/wholeobject.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zp {
namespace {

class MouseUpFilter : public QObject
{
public:
    // `leftInside`: only a left-button release inside the widget acts.
    MouseUpFilter(QWidget *parent, std::function<void()> action, bool leftInside = false)
        : QObject(parent)
        , action_(std::move(action))
        , leftInside_(leftInside)
    { }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonRelease)
            return false;
        auto *m = static_cast<QMouseEvent *>(e);
        auto *w = static_cast<QWidget *>(o);
        // The press is not examined: with leftInside_ a drag that ends at x = -3 does nothing,
        // while without it any button's release acts wherever it ends.
        if (!leftInside_ || (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint()))) {
            // The action may close the window that owns this filter.
            auto action = action_;
            action();
        }
        // Consumed even when the action did not run; filters installed earlier on the widget do
        // not see the release either.
        return true;
    }

private:
    std::function<void()> action_;
    bool leftInside_;
};

class LabelKeyFilter : public QObject
{
public:
    LabelKeyFilter(QLabel *label, std::function<void()> action)
        : QObject(label)
        , label_(label)
        , labelClass_(label->metaObject())
        , action_(std::move(action))
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Checked before the cast below, which needs label_ to be a QLabel still.
        if (!whole(label_, labelClass_))
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            static_cast<QLabel *>(label_)->setFrameShape(e->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
            return false;
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            const bool works = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
            // Enter on the numeric pad arrives with KeypadModifier, which is masked out;
            // Ctrl+Enter or Shift+Space still go on to the label.
            if (!works || (k->modifiers() & ~Qt::KeypadModifier))
                return false;
            // The action may close the window that owns this filter.
            auto action = action_;
            action();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget *label_; // a QLabel while whole
    const QMetaObject *labelClass_;
    std::function<void()> action_;
};

} // namespace

void onLabelKey(QLabel *label, std::function<void()> action)
{
    label->setFocusPolicy(Qt::TabFocus);
    label->installEventFilter(new LabelKeyFilter(label, std::move(action)));
}

void onMouseUp(QWidget *w, std::function<void()> action)
{
    w->installEventFilter(new MouseUpFilter(w, std::move(action)));
}

void onLeftClick(QWidget *w, std::function<void()> action)
{
    w->installEventFilter(new MouseUpFilter(w, std::move(action), true));
}

void trackMouse(QWidget *w)
{
    w->setMouseTracking(true);
    w->setAttribute(Qt::WA_Hover, true);
}

} // namespace zp
