#pragma once
// Lists that open with nothing selected.
class QAbstractItemView;

namespace zp {

// The arrow keys step from the top of a list with nothing selected: while no
// entry is selected, Down, Up and Home select the first entry and End the
// last, whatever entry the view holds as current (it takes the first one,
// unselected, when it gets the focus).
void stepFromNothingSelected(QAbstractItemView *list);

} // namespace zp
