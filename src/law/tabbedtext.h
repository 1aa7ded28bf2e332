#pragma once
// Text with TABs laid out as the system's list box lays it out: tab stops
// given in dialog units, text measured in whole pixels per character.
#include <QFontMetricsF>
#include <QList>
#include <QString>

namespace zp {

// The stops in pixels. A dialog unit is a quarter of the font's character
// width, which the list box takes as the average width of the 52 letters,
// halved and rounded to whole pixels.
QList<int> tabStopPixels(const QFontMetricsF &fm, const QList<int> &dialogUnits);

// Where each TAB-separated part of `text` begins: each TAB goes to the
// first stop beyond the text before it, past the last stop to the next
// multiple of the last stop.
QList<int> tabbedPartPositions(const QString &text, const QFontMetricsF &fm, const QList<int> &stops);

// The same for every entry of a list, with the first TAB of each taken to
// the first stop beyond the widest text before a first TAB in the list, so
// the second parts line up in one column whatever the font's size: at some
// sizes the shorter first parts end just short of a stop the longer ones
// pass.
QList<QList<int>> columnPartPositions(const QStringList &entries, const QFontMetricsF &fm, const QList<int> &stops);

} // namespace zp
