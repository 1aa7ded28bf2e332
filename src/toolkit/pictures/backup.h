#pragma once
// The wizard's pictures, drawn at run time: the words of the title
// pictures, the logo, the two pointing hands, the help question mark and
// the glyphs of the step buttons.
// Windows ask toolkit/pictures.h, the one picture source, not this file.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zp::backupart {

// Words in the wizard's title lettering on a transparent ground.
QPixmap words(const QString &text, QSize size);
// The wizard's logo: a disk with a circular arrow.
QPixmap logo(QSize size);
// A hand with the forefinger pointing right or left.
QPixmap hand(bool pointsRight, QSize size);
// A round question mark.
QPixmap questionMark(QSize size);

enum class Glyph { Folder, File, Carry };
QIcon glyph(Glyph kind);

} // namespace zp::backupart
