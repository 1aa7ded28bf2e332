#pragma once
// The words of the text dumps that guard a change against any difference in
// the windows and printed pages: one line a thing, each value written so
// that two runs compare line by line.
#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace zp::dumptext {

// Size and the start of a digest of the pixels: equal pictures, equal text.
inline QString hashOf(const QImage &image)
{
    if (image.isNull())
        return QStringLiteral("none");
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArrayView(reinterpret_cast<const char *>(i.constBits()), i.sizeInBytes()));
    return QStringLiteral("%1x%2:").arg(i.width()).arg(i.height()) + QString::fromLatin1(h.result().toHex().left(16));
}

inline QString rect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A text on one line, its breaks and tabs spelt out.
inline QString quoted(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

inline QString list(const QStringList &l)
{
    QStringList q;
    for (const QString &s : l)
        q << quoted(s);
    return QLatin1Char('[') + q.join(QLatin1Char(',')) + QLatin1Char(']');
}

inline QString colour(const QColor &c)
{
    return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-");
}

// The start of a control's line: its depth, class, name, place, whether it
// shows (within its window, and on screen), whether it takes input, and font.
inline QString widgetHead(const QWidget *w, const QWidget *window, int depth)
{
    QString s = QString(depth, QLatin1Char(' ')) + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ')
        + (w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName());
    s += QStringLiteral(" geo=") + rect(w->geometry());
    s += QStringLiteral(" vis=%1%2 en=%3").arg(w->isVisibleTo(window)).arg(w->isVisible()).arg(w->isEnabled());
    s += QStringLiteral(" font=") + w->font().toString();
    return s;
}

} // namespace zp::dumptext
