/*
 * Filters text entered into a box and tells which characters its destination cannot carry.
 * uncomposedEntry drops the format characters the box's kind has no use for and hands the rest to
 * oneLineText or multiLineText; enteredText then composes the result. uncarriedCharacters changes
 * nothing: it tests text against the code page or the caller's font test and returns what fails.
 */
#include "platform/entryrule.h"

#include "platform/characterwalk.h"
#include "platform/codepage.h"
#include "platform/formatroles.h"
#include "platform/text.h"

#include <QTextBoundaryFinder>

namespace zp {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(QChar::LineSeparator)
        || c == QChar(QChar::ParagraphSeparator) || c == QChar(char16_t(0x85));
}

QString oneLineText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Tested before the category: CR, LF, tab and U+0085 are themselves Other_Control and
        // would be dropped by the branch below.
        if (isLineBreak(c) || c == QLatin1Char('\t')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
        } else if (c.category() != QChar::Other_Control) {
            out += c;
        }
    }
    return out;
}

QString multiLineText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isLineBreak(c)) {
            // Steps over the LF of a pair, or "a\r\nb" would gain an empty line.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('\t') || c.category() != QChar::Other_Control) {
            out += c;
        }
    }
    return out;
}

namespace {

bool runsRightToLeft(const QString &text)
{
    for (const QString &c : Characters(text)) {
        const auto dir = QChar::direction(codeOf(c));
        // A mark such as U+200F itself has the direction R; if format characters counted, a mark
        // alone would be the reason for its own keeping.
        if ((dir == QChar::DirR || dir == QChar::DirAL) && QChar::category(codeOf(c)) != QChar::Other_Format)
            return true;
    }
    return false;
}

// The characters of `text` for which `take` holds, in order.
template <typename Take>
QString charactersWhere(const QString &text, const Take &take)
{
    QString taken;
    for (const QString &c : Characters(text))
        if (take(c))
            taken += c;
    return taken;
}

} // namespace

QString uncomposedEntry(const QString &text, bool multiLine, BoxKind kind, const QString &around)
{
    // A file keeps letters, not signs that shape them; a page and a mail
    // keep the joiners, and the direction marks where a text needs them.
    const bool shaped = !goesTo(kind, BoxKind::Stored) && !goesTo(kind, BoxKind::Digits);
    // Right-to-left letters on either side are enough: a mark entered alone stays when the text
    // around it is Hebrew or Arabic.
    const bool twoWays = shaped && (runsRightToLeft(text) || runsRightToLeft(around));
    QString letters;
    letters.reserve(text.size());
    for (const QString &c : Characters(text)) {
        const char32_t u = codeOf(c);
        if (QChar::category(u) != QChar::Other_Format) {
            letters += c;
            continue;
        }
        const FormatRole role = formatRole(u);
        if ((shaped && role == FormatRole::Joins) || (twoWays && role == FormatRole::Marks))
            letters += c;
    }
    return multiLine ? multiLineText(letters) : oneLineText(letters);
}

QString enteredText(const QString &text, bool multiLine, BoxKind kind)
{
    // Direction marks are judged by `text` alone here, as no surrounding text is passed. Composing
    // turns "e" and U+0301 into U+00E9, which has a Windows-1252 byte where the accent alone has
    // none.
    return uncomposedEntry(text, multiLine, kind).normalized(QString::NormalizationForm_C);
}

QString uncarriedCharacters(const QString &text, BoxKind place, const std::function<bool(char32_t)> &draws)
{
    const bool stored = place == BoxKind::Stored;
    // `place` is compared whole, so it must be a single kind: Stored | Printed matches neither and
    // names nothing. Print without `draws` cannot be judged and names nothing either.
    if (!stored && (place != BoxKind::Printed || !draws))
        return QString();
    const auto carried = [&](const QString &c) {
        if (stored)
            return cp1252Byte(c.at(0)) >= 0 && c.size() == 1;
        const char32_t u = codeOf(c);
        const auto cat = QChar::category(u);
        // Blanks, tabs and line breaks are room on the page, not glyphs; a
        // format character shapes the letters beside it.
        return (c.size() == 1 && isSpace(c.at(0))) || cat == QChar::Other_Control || cat == QChar::Other_Format
            || draws(u);
    };
    const auto uncarried = [&carried](const QString &c) { return !carried(c); };
    // Judged a cluster at a time as composed, named as given.
    QString out;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = clusters.toNextBoundary();
        // If the finder reports no further boundary (-1), the rest of the text is taken as one
        // cluster, so the loop always advances.
        if (to <= from)
            to = text.size();
        const QString given = text.mid(from, to - from);
        from = to;
        const QString composed = given.normalized(QString::NormalizationForm_C);
        // "e" with U+0301 passes here as the single U+00E9, although the accent would fail on its
        // own.
        const QString bad = charactersWhere(composed, uncarried);
        if (bad.isEmpty())
            continue;
        QString badGiven = charactersWhere(given, uncarried);
        // A character composition writes as another (U+2329 as U+3008) is
        // named as given.
        if (badGiven.isEmpty())
            badGiven = charactersWhere(given, [&composed](const QString &c) { return !composed.contains(c); });
        // The composed form is named only when both searches of the given text found nothing, so a
        // failing cluster still names something.
        const QString named = badGiven.isEmpty() ? bad : badGiven;
        for (const QString &c : Characters(named))
            if (!out.contains(c))
                out += c;
    }
    return out;
}

} // namespace zp
