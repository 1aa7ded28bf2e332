#include "toolkit/editjudge.h"

#include "platform/codepage.h"
#include "platform/text.h"
#include "toolkit/pagefonts.h"

#include <QStringView>

#include <algorithm>

namespace zp {
// The length of the common head and tail of `before` and `after`, the tail
// not reaching into the head: what an edit left as it was.
std::pair<qsizetype, qsizetype> unchangedEnds(const QString &before, const QString &after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head
           && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    return {head, tail};
}

namespace {

// The unchanged ends of an edit that replaced the `selected` units of
// `before` from `start`: the text around them, where `after` still has it
// in place. "R" pasted over a selected "RM" brings in an "R"; it deletes
// no "M". Without a selection, what the two texts have in common.
std::pair<qsizetype, qsizetype> editedEnds(const QString &before, const QString &after, qsizetype start,
                                           qsizetype selected)
{
    if (selected > 0 && start >= 0 && start + selected <= before.size()) {
        const qsizetype tail = before.size() - start - selected;
        if (start + tail <= after.size() && QStringView(after).left(start) == QStringView(before).left(start)
            && QStringView(after).right(tail) == QStringView(before).right(tail))
            return {start, tail};
    }
    return unchangedEnds(before, after);
}

// Whether an edit that kept `head` units of `before` in front and `tail`
// behind replaced just the completed tail `selected`.
bool overCompletion(const QString &before, Selection selected, qsizetype head, qsizetype tail)
{
    return selected.completion && selected.length > 0 && head == selected.start && tail == 0
        && selected.start + selected.length == before.size();
}

// A paste without the line breaks and tabs it ends with, as a spreadsheet's
// cell or a line of a text is copied with one: they end the value and are
// no characters of it. A paste of them alone is kept, to be made a blank.
QString withoutEndBreaks(const QString &given)
{
    qsizetype n = given.size();
    while (n > 0 && (isLineBreak(given.at(n - 1)) || given.at(n - 1) == u'\t'))
        --n;
    return n > 0 ? given.left(n) : given;
}

qsizetype unitsOf(const QString &t, bool lineBreakTwo)
{
    return t.size() + (lineBreakTwo ? t.count(u'\n') : 0);
}

// A blank the file has no byte for at the value's ends is trimmed there, as
// a saved value's ends are, rather than refused.
QString withoutUnstoredEndBlanks(QString t, bool atStart, bool atEnd)
{
    const auto unstored = [](QChar c) { return isSpace(c) && cp1252Byte(c) < 0; };
    if (atEnd) {
        for (qsizetype i = t.size(); i > 0 && isSpace(t.at(i - 1)); --i)
            if (unstored(t.at(i - 1)))
                t.remove(i - 1, 1);
    }
    if (atStart) {
        for (qsizetype i = 0; i < t.size() && isSpace(t.at(i));) {
            if (unstored(t.at(i)))
                t.remove(i, 1);
            else
                ++i;
        }
    }
    return t;
}

// Whether `text` is a province's sigla or the beginning of one.
bool beginsSigla(const QString &text, const QStringList &sigle)
{
    return std::any_of(sigle.cbegin(), sigle.cend(), [&text](const QString &code) { return code.startsWith(text); });
}

// Whether `c` may be typed into a sigla: a capital of the Latin alphabet.
bool siglaLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace

bool isSigla(const QString &text, const QStringList &sigle)
{
    return sigle.contains(text);
}

GuardedEdit siglaEdit(GuardedEdit e, const QString &edited, qsizetype at, bool key, const QStringList &sigle)
{
    const QString sigla = upperAnsi(trimBlanks(edited));
    if (key && !siglaLetter(upperAnsi(edited).at(at))) {
        e.verdict = EditVerdict::NotLetter;
        e.what = edited.at(at);
    } else if (sigla.size() > kSiglaLength) {
        // A key typed into a full box is refused as Qt refuses it, silently.
        e.verdict = key ? EditVerdict::Dropped : EditVerdict::TooLong;
    } else if (!sigla.isEmpty() && !(key ? beginsSigla(sigla, sigle) : isSigla(sigla, sigle))) {
        e.verdict = key && sigla.size() < kSiglaLength ? EditVerdict::NoSiglaBegins : EditVerdict::NoSigla;
        e.what = key ? upperAnsi(edited) : sigla;
    } else {
        e.kept = sigla;
        e.caret = key ? std::min(at + 1, sigla.size()) : sigla.size();
    }
    return e;
}

// `text` cut to `n` units without splitting a character in two.
QString headOf(const QString &text, qsizetype n)
{
    if (n <= 0)
        return QString();
    if (n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

// `t` cut to what fits in `room` units.
QString fitted(const QString &t, qsizetype room, bool lineBreakTwo)
{
    qsizetype units = 0, n = 0;
    for (; n < t.size(); ++n) {
        units += lineBreakTwo && t.at(n) == u'\n' ? 2 : 1;
        if (units > room)
            break;
    }
    return headOf(t, n);
}

GuardedEdit guardEdit(const QString &before, const QString &now, qsizetype caret, const BoxRule &rule,
                      const QString &typed, Selection selected)
{
    GuardedEdit e;
    e.kept = now;
    e.caret = caret;
    auto [head, tail] = editedEnds(before, now, selected.start, selected.length);
    // An accent given after its letter composes with it: the letter is taken in.
    if (head > 0 && head < now.size() - tail && now.at(head).isMark())
        head -= head > 1 && now.at(head - 1).isLowSurrogate() ? 2 : 1;
    QString given = now.mid(head, now.size() - head - tail);
    if (!rule.multiLine)
        given = withoutEndBreaks(given);
    QString plain = uncomposedEntry(given, rule.multiLine, rule.kind, now);
    if (goesTo(rule.kind, BoxKind::Stored))
        plain = withoutUnstoredEndBlanks(plain, head == 0, tail == 0);
    if (!rule.sigle.isEmpty() && plain.size() > 1)
        plain = trimBlanks(plain);
    for (BoxKind place : {BoxKind::Stored, BoxKind::Printed}) {
        if (!goesTo(rule.kind, place))
            continue;
        if (const QString bad = uncarriedCharacters(plain, place, pageFontDraws); !bad.isEmpty()) {
            e.verdict = EditVerdict::Uncarried;
            e.what = bad;
            e.refusedBy = place;
            return e;
        }
    }
    QString entered = plain.normalized(QString::NormalizationForm_C);
    // A paste is judged by the text it leaves, however little of it is
    // entered; a key by the letter it types. An edit that brings nothing in
    // deletes, and the user goes on typing.
    if (!rule.sigle.isEmpty()) {
        const bool key = given.size() == 1 && upperAnsi(given) == upperAnsi(typed);
        if (!entered.isEmpty() || (!given.isEmpty() && !key)) {
            QString edited = now.left(head) + entered + now.right(tail);
            if (!key && overCompletion(before, selected, head, tail)
                && upperAnsi(trimBlanks(edited)).size() > kSiglaLength)
                edited = entered;
            return siglaEdit(e, edited, head, key && !entered.isEmpty(), rule.sigle);
        }
    }
    const qsizetype used = unitsOf(now.left(head), rule.lineBreakTwo) + unitsOf(now.right(tail), rule.lineBreakTwo);
    if (rule.limit > 0 && used + unitsOf(entered, rule.lineBreakTwo) > rule.limit
        && unitsOf(now, rule.lineBreakTwo) > unitsOf(before, rule.lineBreakTwo)) {
        const QString fits = fitted(entered, rule.limit - used, rule.lineBreakTwo);
        e.verdict = fits.isEmpty() && given.size() == 1 ? EditVerdict::Dropped : EditVerdict::Cut;
        entered = fits;
    }
    e.kept = now.left(head) + entered + now.right(tail);
    if (caret >= now.size() - tail)
        e.caret = caret - now.size() + e.kept.size();
    else if (caret > head)
        e.caret = std::min(head + enteredText(now.mid(head, caret - head), rule.multiLine, rule.kind).size(),
                           head + entered.size());
    return e;
}

} // namespace zp
