#pragma once
// Key events as X sends them to the program, with X's times: Qt passes each
// to the focused control of the window X sent it to, unless that window is
// gone or a modal window blocks it. A key held down comes as a release and
// a press at one and the same time, over and over, which Qt marks as a
// repeat only when it has both at hand.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace zp {

namespace xkeys {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};

// The keys the tests hold down.
inline Key of(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Enter:
        return {key, Qt::KeypadModifier, "\r"};
    case Qt::Key_Escape:
        return {key, Qt::NoModifier, "\x1b"};
    case Qt::Key_Space:
        return {key, Qt::NoModifier, " "};
    default:
        return {Qt::Key_Return, Qt::NoModifier, "\r"};
    }
}

// Whether a modal window other than `window` and its owners keeps events
// from it.
inline bool blocked(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    for (const QWidget *w = window; modal && w; w = w->parentWidget())
        if (w == modal)
            return false;
    return modal != nullptr;
}

} // namespace xkeys

// Sends a press or release of `key` (Return, the keypad's Enter, Escape or
// the space bar) at X's `time` to `window`, as X does, with Qt's repeat
// mark when `marked`; nothing when `window` is gone (null).
inline void sendX(QWidget *window, QEvent::Type type, Qt::Key key, quint64 time, bool marked = false)
{
    if (!window || xkeys::blocked(window))
        return;
    const xkeys::Key k = xkeys::of(key);
    QWidget *to = window->focusWidget() ? window->focusWidget() : window;
    const QString text = QString::fromLatin1(k.text);
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(to, ulong(time), k.key, k.modifiers, text, marked))
        return;
    QKeyEvent e(type, k.key, k.modifiers, text, marked);
    e.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(to, &e);
}

// X's repeats of `key`, held down since `down`, and its release at `up`:
// after X's wait of 660 ms a release and a press at one time every 40 ms,
// every other pair marked by Qt, each to the window active as it goes.
inline void holdX(Qt::Key key, quint64 down, quint64 up)
{
    bool marked = false;
    for (quint64 t = down + 660; t < up; t += 40) {
        QApplication::processEvents();
        marked = !marked;
        sendX(QApplication::activeWindow(), QEvent::KeyRelease, key, t, marked);
        sendX(QApplication::activeWindow(), QEvent::KeyPress, key, t, marked);
    }
    QApplication::processEvents();
    sendX(QApplication::activeWindow(), QEvent::KeyRelease, key, up);
}

// A brisk tap of `key` at `time` on the active window; the time it went up.
inline quint64 tapX(Qt::Key key, quint64 time)
{
    sendX(QApplication::activeWindow(), QEvent::KeyPress, key, time);
    sendX(QApplication::activeWindow(), QEvent::KeyRelease, key, time + 60);
    return time + 60;
}

} // namespace zp
