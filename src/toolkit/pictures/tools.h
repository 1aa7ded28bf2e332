#pragma once
// The tools' own pictures, drawn at run time.
// Windows ask toolkit/pictures.h, the one picture source, not this file.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zp {

enum class ToolIcon {
    Import,
    Help,
    NewSheet,
    Copy,
    Print,
    Calculate,
    Close,
    Check,
    TaxCode,
    Vat,
    Card,
    Euro,
    Age,
    PostIt,
    HourGlass,
    Emblem
};

// A picture of `kind`; `pressed` gives its darker pressed twin.
QPixmap toolIcon(ToolIcon kind, QSize size, bool pressed = false);
// The plastic tax-code card with its green band and field names.
QPixmap taxCodeCardPicture(QSize size);
// The launcher's background tile (121 x 51 on the launcher).
QPixmap launcherTile(QSize size);

} // namespace zp
