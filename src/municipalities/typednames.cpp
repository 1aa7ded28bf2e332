#include "municipalities/typednames.h"

#include "municipalities/key/namekey.h"

#include <QRegularExpression>

#include <algorithm>

namespace zp::placesearch {

bool toAscii(const QString &text, std::string &out)
{
    out.clear();
    out.reserve(size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
        out += char(c.unicode());
    }
    return true;
}

namespace {

// A typed name's key and where its words end, as lengths of the key before
// each blank or hyphen: the key rule reads each character alone, so the
// key is its words' keys one after another.
bool keyWithWordEnds(const QString &typed, TypedKey &k)
{
    k.key.clear();
    k.wordEnds.clear();
    std::string word;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= typed.size(); ++i) {
        if (i < typed.size() && typed[i] != u' ' && typed[i] != u'-')
            continue;
        if (!toAscii(municipalityNameKey(typed.mid(from, i - from)), word))
            return false;
        k.key += word;
        if (i < typed.size() && !k.key.empty() && !k.wordEnds.contains(k.key.size()))
            k.wordEnds << k.key.size();
        from = i + 1;
    }
    return true;
}

// The typed name with "S." read as San, Santa, Santo or Sant', or "Sankt"
// as the register's "St.": the forms people write for the names the
// register spells out (or, for "St.", abbreviates).
QStringList otherSpellings(const QString &typed)
{
    static const QRegularExpression saint(QStringLiteral("(^|[ '-])S\\. *"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sankt(QStringLiteral("(^|[ -])Sankt "), QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    // Most names have neither: the patterns are tried only on those that may.
    if (!typed.contains(u'.') && !typed.contains(QLatin1StringView("sankt"), Qt::CaseInsensitive))
        return out;
    if (saint.match(typed).hasMatch())
        for (const char *word : {"San ", "Santa ", "Santo ", "Sant'"})
            out << QString(typed).replace(saint, QStringLiteral("\\1") + QLatin1StringView(word));
    if (sankt.match(typed).hasMatch())
        out << QString(typed).replace(sankt, QStringLiteral("\\1St. "));
    return out;
}

// Adds the key of `name` to `keys` unless it is there already or finds
// nothing (a character no name holds).
void addKey(QList<TypedKey> &keys, const QString &name, int part = 0)
{
    TypedKey k;
    k.part = part;
    if (keyWithWordEnds(name, k) && !k.key.empty()
        && std::none_of(keys.begin(), keys.end(), [&k](const TypedKey &o) { return o.key == k.key; }))
        keys << k;
}

} // namespace

QList<TypedKey> typedKeys(QString typed)
{
    // "S.’" reads as "S.'", and a pasted blank or dash ends a word as a
    // blank or a hyphen does.
    typed = plainSeparators(typed);
    QStringList names = typed.split(u'/');
    if (names.size() < 2
        || std::any_of(names.begin(), names.end(), [](const QString &n) { return n.trimmed().isEmpty(); }))
        names = {typed};
    QList<TypedKey> keys;
    for (qsizetype part = 0; part < names.size(); ++part)
        for (const QString &spelling : QStringList{names[part].trimmed()} + otherSpellings(names[part].trimmed()))
            addKey(keys, spelling, int(part));
    return keys;
}

QList<TypedKey> namesWithTheirLinks(const QList<TypedKey> &keys)
{
    QList<TypedKey> full;
    periodsNamedWithoutLinks(keys, {}, [&full](const RegisterPeriod &p) { addKey(full, text(p.shown())); });
    return full;
}

} // namespace zp::placesearch
