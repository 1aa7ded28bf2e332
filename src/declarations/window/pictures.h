#pragma once
// The declaration window's pictures, drawn at run time at the size asked,
// each on its design size.
#include <QPixmap>
#include <QSize>

namespace zp::declpictures {

inline constexpr QSize kTileSize(72, 71);
inline constexpr QSize kLogoSize(303, 58);
inline constexpr QSize kIconSize(32, 32);
inline constexpr QSize kButtonFaceSize(142, 34);

QPixmap tile(QSize size); // the background tile
QPixmap logo(QSize size);
QPixmap importIcon(QSize size);
QPixmap printIcon(QSize size);
QPixmap clearIcon(QSize size);
QPixmap helpIcon(QSize size);
QPixmap closeIcon(QSize size, bool pressed);
QPixmap buttonFace(QSize size, const QString &word, bool open); // the Avvia / Trova faces
QPixmap arrow(QSize size, bool down);                           // down or up
QPixmap pageArrow(QSize size, bool forward);

} // namespace zp::declpictures
