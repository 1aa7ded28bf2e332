#pragma once
// The declaration window's pictures, drawn at run time at the size asked,
// each on its design size.
// Windows ask toolkit/pictures.h, the one picture source, not this file.
#include "toolkit/pictures.h"

#include <QPixmap>
#include <QSize>

namespace zp::declpictures {

inline constexpr QSize kTileSize = kDeclarationTileSize;
inline constexpr QSize kLogoSize = kDeclarationLogoSize;
inline constexpr QSize kIconSize = kDeclarationIconSize;
inline constexpr QSize kButtonFaceSize = kDeclarationButtonFaceSize;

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
