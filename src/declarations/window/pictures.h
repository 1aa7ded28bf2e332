#pragma once
// The declaration window's pictures, drawn at run time.
#include <QPixmap>

namespace zp::declpictures {

QPixmap tile();       // 72 x 71 background tile
QPixmap logo();       // 303 x 58
QPixmap importIcon(); // 32 x 32 each
QPixmap printIcon();
QPixmap clearIcon();
QPixmap helpIcon();
QPixmap closeIcon(bool pressed);
QPixmap buttonFace(const QString &word, bool open); // the Avvia / Trova faces, 142 x 34
QPixmap arrow(bool down);                           // 32 x 32, down or up
QPixmap pageArrow(bool forward);

} // namespace zp::declpictures
