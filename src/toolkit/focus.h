#pragma once
// The focus in boxes: light yellow while a box has it, and Enter moving it
// along a window's fixed order of boxes.
#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

namespace zp {

inline const QColor kFocusColour{0xFF, 0xFF, 0xC0}; // &HC0FFFF

// Background `kFocusColour` while the box has the focus, `leaving` after.
void addFocusHighlight(QWidget *box, const QColor &leaving);

// Enter (Return or keypad Enter) in each box moves the focus to the next box
// of `order`; with `ring` the last leads back to the first, otherwise Enter in
// the last does nothing. A line edit never sees the key; a multi-line box
// does not get a new line from it either.
void setEnterOrder(const QList<QWidget *> &order, bool ring = true);
// Enter in `box` moves the focus to `next`.
void setEnterNext(QWidget *box, QWidget *next);
// Moves the focus to `box` as Enter or a choice does: unlike Tab, it leaves
// the box's text unselected, the caret where it was, so the next key does
// not replace the text.
void focusBox(QWidget *box);
// Enter in `box` runs `action` (the key is swallowed).
void onEnter(QWidget *box, std::function<void()> action);

} // namespace zp
