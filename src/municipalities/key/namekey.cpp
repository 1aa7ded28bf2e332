#include "municipalities/key/namekey.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unicode/uchar.h>
#include <vector>

namespace zp {

namespace {

// The readings of the Latin letters that are no plain letter with marks and
// whose Unicode name gives no letter of their own ("LATIN SMALL LETTER
// SHARP S"), as passports and identity documents transliterate them.
struct NamedLetter {
    std::string_view word;
    const char *letters;
};
constexpr NamedLetter kNamedLetters[] = {
    {"SHARP", "SS"}, {"THORN", "TH"}, {"ETH", "D"},  {"ENG", "N"},   {"KRA", "Q"},
    {"SCHWA", "A"},  {"EZH", "Z"},    {"ESH", "SH"}, {"YOGH", "Y"},  {"WYNN", "W"},
    {"HWAIR", "HW"}, {"GAMMA", "G"},  {"IOTA", "I"}, {"ALPHA", "A"}, {"UPSILON", "U"},
};

bool isPlainLetters(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A letter that does not decompose, read by its Unicode name: the words
// after LETTER or LIGATURE, up to WITH, name it ("LATIN CAPITAL LETTER O
// WITH STROKE", "LATIN SMALL LETTER DOTLESS I", "LATIN CAPITAL LIGATURE
// OE", "LATIN CAPITAL LETTER AFRICAN D"): a named letter's reading, else
// its word of one or two letters. Empty where none does (a click, a tone).
QString readingByName(char32_t c)
{
    char buffer[128];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t n = u_charName(UChar32(c), U_UNICODE_CHAR_NAME, buffer, int32_t(sizeof buffer), &error);
    if (U_FAILURE(error) || n <= 0 || n >= int32_t(sizeof buffer))
        return {};
    std::vector<std::string_view> words;
    bool naming = false;
    for (std::string_view rest(buffer, size_t(n)); !rest.empty();) {
        const size_t blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        if (word == "WITH")
            break;
        if (naming)
            words.push_back(word);
        naming = naming || word == "LETTER" || word == "LIGATURE";
    }
    for (const std::string_view word : words)
        for (const NamedLetter &named : kNamedLetters)
            if (word == named.word)
                return QLatin1StringView(named.letters);
    for (const std::string_view word : words)
        if (word.size() <= 2 && isPlainLetters(word))
            return QLatin1StringView(word.data(), qsizetype(word.size()));
    return {};
}

bool isMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

bool isLetter(QChar::Category category)
{
    return category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other;
}

// The code point at `i`, a surrogate pair taken whole; `i` moves past it.
char32_t nextCodePoint(const QString &text, qsizetype &i)
{
    const QChar c = text.at(i++);
    if (c.isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i++));
    return c.unicode();
}

} // namespace

bool isApostrophe(QChar c)
{
    switch (c.unicode()) {
    case u'\'':
    case u'`':
    case u'\u00B4': // ´
    case u'\u2018': // ‘
    case u'\u2019': // ’
    case u'\u201A': // ‚
    case u'\u201B': // ‛
    case u'\u2032': // ′
    case u'\u2035': // ‵
    case u'\u02B9': // ʹ
    case u'\u02BB': // ʻ
    case u'\u02BC': // ʼ
    case u'\u02BD': // ʽ
    case u'\u02BE': // ʾ, the transliteration's alef or hamza
    case u'\u02BF': // ʿ, the transliteration's ayin
    case u'\u02C8': // ˈ
    case u'\u02CA': // ˊ
    case u'\uA78C': // ꞌ
    case u'\uFF07': // ＇
    case u'\uFF40': // ｀
        return true;
    default:
        return false;
    }
}

namespace {

QString readLatinLetters(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? QString(QChar(char16_t(c & ~0x20u))) : QString();
    if (!isLetter(QChar::category(c)))
        return {};
    // The compatibility decomposition too: ligatures (ﬁ), letters of two
    // (ǆ, ĳ), fullwidth and superscript forms; the marks, and the
    // apostrophe or dot a few bring (ŉ, ŀ), go. A letter of no Latin script
    // is read only where its decomposition is Latin letters: the styled
    // letters of mathematics (𝐑) and the script small l (ℓ), of the common
    // script, are those letters; a Greek or Cyrillic one is none.
    const bool latin = QChar::script(c) == QChar::Script_Latin;
    const QString parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString out;
    for (qsizetype i = 0; i < parts.size();) {
        const char32_t p = nextCodePoint(parts, i);
        if (p < 0x80) {
            out += latinLetters(p);
        } else if (isLetter(QChar::category(p)) && !isApostrophe(QChar(char16_t(p < 0x10000 ? p : 0)))) {
            if (!latin && QChar::script(p) != QChar::Script_Latin)
                return {};
            const QString read = readingByName(p);
            if (read.isEmpty())
                return {};
            out += read;
        }
    }
    return out;
}

// The letters of Latin-1 to Latin Extended-B, where nearly every letter
// with marks that is typed stands, read once: a press reads them without
// decomposing again.
constexpr char32_t kReadFirst = 0xC0, kReadLast = 0x24F;
using ReadLetters = std::array<char, 4>; // up to three capitals, NUL-ended

const std::array<ReadLetters, kReadLast - kReadFirst + 1> &readLetters()
{
    static const auto table = [] {
        std::array<ReadLetters, kReadLast - kReadFirst + 1> t{};
        for (char32_t c = kReadFirst; c <= kReadLast; ++c) {
            const QByteArray letters = readLatinLetters(c).toLatin1();
            if (letters.size() < qsizetype(sizeof(ReadLetters)))
                std::copy(letters.begin(), letters.end(), t[c - kReadFirst].begin());
        }
        return t;
    }();
    return table;
}

// Appends the letters of a Latin letter; false for any other character.
bool appendLatinLetters(QString &out, char32_t c)
{
    if (c >= kReadFirst && c <= kReadLast) {
        const char *letters = readLetters()[c - kReadFirst].data();
        out += QLatin1StringView(letters);
        return *letters != 0;
    }
    const QString letters = readLatinLetters(c);
    out += letters;
    return !letters.isEmpty();
}

} // namespace

QString latinLetters(char32_t c)
{
    QString out;
    appendLatinLetters(out, c);
    return out;
}

namespace {

// The class of a character, any letter counting as Letter: whether it has
// letters A to Z is the caller's to ask. Plain ASCII, most of what is typed,
// is told without a look-up.
NameCharacter classOf(char32_t c)
{
    if (c < 0x80) {
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')
            return NameCharacter::Letter;
        if (c == ' ' || c < 0x20 || c == 0x7F)
            return NameCharacter::Blank;
        if (c == '-')
            return NameCharacter::Hyphen;
        if (c == '.')
            return NameCharacter::FullStop;
        if (c == '\'' || c == '`')
            return NameCharacter::Apostrophe;
        return NameCharacter::Other;
    }
    if (c < 0x10000 && isApostrophe(QChar(char16_t(c))))
        return NameCharacter::Apostrophe;
    if (c == u'\u2212') // the minus sign, a symbol, pasted for a hyphen
        return NameCharacter::Hyphen;
    const QChar::Category category = QChar::category(c);
    switch (category) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
        return NameCharacter::Blank;
    case QChar::Punctuation_Dash:
        return NameCharacter::Hyphen;
    case QChar::Other_Format:
        return NameCharacter::Invisible;
    default:
        break;
    }
    if (isMark(category))
        return NameCharacter::Invisible;
    return isLetter(category) ? NameCharacter::Letter : NameCharacter::Other;
}

} // namespace

NameCharacter readNameCharacter(char32_t c)
{
    const NameCharacter read = classOf(c);
    if (read == NameCharacter::Letter && c >= 0x80 && latinLetters(c).isEmpty())
        return NameCharacter::NotLatin;
    return read;
}

bool endsWord(QChar c)
{
    const NameCharacter read = classOf(c.unicode());
    return read == NameCharacter::Blank || read == NameCharacter::Hyphen;
}

QString plainSeparators(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (classOf(c.unicode())) {
        case NameCharacter::Blank:
            out += u' ';
            break;
        case NameCharacter::Hyphen:
            out += u'-';
            break;
        case NameCharacter::Apostrophe:
            out += u'\'';
            break;
        default:
            if (c.category() != QChar::Other_Format)
                out += c;
        }
    }
    return out;
}

QString charactersNotLatin(const QString &text, bool lettersOnly)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        const NameCharacter read = readNameCharacter(nextCodePoint(text, i));
        const QStringView c = QStringView(text).mid(at, i - at);
        if ((read == NameCharacter::NotLatin || (read == NameCharacter::Other && !lettersOnly)) && !out.contains(c))
            out += c;
    }
    return out;
}

QString normaliseNameText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        const char32_t c = nextCodePoint(text, i);
        switch (classOf(c)) {
        case NameCharacter::Letter:
            if (c < 0x80) {
                out += QChar(char16_t(c & ~0x20u));
            } else if (!appendLatinLetters(out, c)) {
                out += QStringView(text).mid(at, i - at); // another alphabet's
            }
            break;
        case NameCharacter::Other:
            out += QStringView(text).mid(at, i - at);
            break;
        default: // separators and marks
            break;
        }
    }
    return out;
}

QString municipalityNameKey(const QString &name)
{
    return normaliseNameText(name);
}

} // namespace zp
