#pragma once
// The typefaces of the design, each named once: widgets take fonts of them
// sized in design points (designFont), drawings sized in pixels
// (pixelFont, toolkit/drawing.h), printed pages by their names.
#include "toolkit/twips.h"

#include <QFont>
#include <QString>

namespace zp {

enum class Face { Arial, CourierNew, MsSansSerif, TimesNewRoman, Verdana };

inline QString faceName(Face face)
{
    switch (face) {
    case Face::Arial:
        return QStringLiteral("Arial");
    case Face::CourierNew:
        return QStringLiteral("Courier New");
    case Face::MsSansSerif:
        return QStringLiteral("MS Sans Serif");
    case Face::TimesNewRoman:
        return QStringLiteral("Times New Roman");
    case Face::Verdana:
        break;
    }
    return QStringLiteral("Verdana");
}

// A font of the design, sized in design-screen pixels like the layout.
inline QFont designFont(const QString &family, double points, bool bold = false, bool underline = false)
{
    QFont f(family);
    f.setPixelSize(ptToPx(points));
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}
inline QFont designFont(Face face, double points, bool bold = false, bool underline = false)
{
    return designFont(faceName(face), points, bold, underline);
}

} // namespace zp
