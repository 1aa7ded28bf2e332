#pragma once
// Helpers of the tool-window tests: typing characters as the keyboard
// would, and finding a window's controls by name.
#include "support/child.h"
#include "support/testenv.h"
#include "toolkit/registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace zp {

// Each character as a key press and release carrying it (letters with
// their key codes, so key-release handlers see them).
inline void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        int key = Qt::Key_unknown;
        const QChar up = c.toUpper();
        if (up >= u'A' && up <= u'Z')
            key = Qt::Key_A + (up.unicode() - u'A');
        else if (c >= u'0' && c <= u'9')
            key = Qt::Key_0 + (c.unicode() - u'0');
        else if (c == u' ')
            key = Qt::Key_Space;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(key), QString(c), Qt::NoModifier);
    }
}

inline void pressEnter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// Pastes text as the user would (an edit, not a write by the program).
inline void pasteInto(QLineEdit *box, const QString &text)
{
    box->selectAll();
    box->insert(text); // marks the box modified, as a user paste does
    // A paste the box's guard mends is made again as mended right after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

} // namespace zp
