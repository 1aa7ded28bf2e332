#pragma once
// The law reader's own pictures, drawn at run time.
// Windows ask toolkit/pictures.h, the one picture source, not this file.
#include <QPixmap>
#include <QSize>

namespace zp {

// The reader's banner on white: the emblem and the decree's name.
QPixmap lawBanner(QSize size);
// The emblem above an article: a white star on a cogwheel between an olive
// and an oak branch.
QPixmap lawEmblem(QSize size);
// The front page of the Gazzetta Ufficiale of 20 February 2001, tall.
QPixmap gazettePicture(QSize size);
// The bullet before a chapter row.
QPixmap chapterBullet(QSize size);
// Two sheets: copying to the clipboard.
QPixmap copyIcon(QSize size);

} // namespace zp
