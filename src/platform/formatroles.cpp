#include "platform/formatroles.h"

#include <QChar>
#include <QString>
#include <QTextBoundaryFinder>

namespace zp {

FormatRole formatRole(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return FormatRole::Steers;
    default:
        break;
    }
    // Between two letters, a character that a grapheme cluster's rules hold
    // to the one before or the one after is part of a letter.
    const QString one = QString::fromUcs4(&c, 1);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, u'a' + one + u'a');
    clusters.setPosition(1);
    const bool apartBefore = clusters.isAtBoundary();
    clusters.setPosition(1 + one.size());
    if (!apartBefore || !clusters.isAtBoundary())
        return FormatRole::Joins;
    switch (QChar::direction(c)) {
    case QChar::DirL:
    case QChar::DirR:
    case QChar::DirAL:
        return FormatRole::Marks;
    default:
        return FormatRole::Hides;
    }
}

} // namespace zp
