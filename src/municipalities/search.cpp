#include "municipalities/search.h"

#include "platform/text.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>

namespace zp {

namespace {

// What a capital letter of the Windows Western code page with a diacritic
// (or a ligature, or a letter of its own) is written as with the letters A
// to Z; null for any other character. Lower-case letters have been made
// capitals by the callers, but for ß, which has no capital of its own.
const char *plainLetters(char16_t c)
{
    switch (c) {
    case u'\u00C0': // À Á Â Ã Ä Å
    case u'\u00C1':
    case u'\u00C2':
    case u'\u00C3':
    case u'\u00C4':
    case u'\u00C5':
        return "A";
    case u'\u00C6': // Æ
        return "AE";
    case u'\u00C7': // Ç
        return "C";
    case u'\u00C8': // È É Ê Ë
    case u'\u00C9':
    case u'\u00CA':
    case u'\u00CB':
        return "E";
    case u'\u00CC': // Ì Í Î Ï
    case u'\u00CD':
    case u'\u00CE':
    case u'\u00CF':
        return "I";
    case u'\u00D0': // Ð
        return "D";
    case u'\u00D1': // Ñ
        return "N";
    case u'\u00D2': // Ò Ó Ô Õ Ö Ø
    case u'\u00D3':
    case u'\u00D4':
    case u'\u00D5':
    case u'\u00D6':
    case u'\u00D8':
        return "O";
    case u'\u00D9': // Ù Ú Û Ü
    case u'\u00DA':
    case u'\u00DB':
    case u'\u00DC':
        return "U";
    case u'\u00DD': // Ý Ÿ
    case u'\u0178':
        return "Y";
    case u'\u00DE': // Þ
        return "TH";
    case u'\u00DF': // ß
        return "SS";
    case u'\u0152': // Œ
        return "OE";
    case u'\u0160': // Š
        return "S";
    case u'\u017D': // Ž
        return "Z";
    case u'\u0192': // ƒ
        return "F";
    default:
        return nullptr;
    }
}

} // namespace

QString normaliseNameText(const QString &upper)
{
    QString out;
    out.reserve(upper.size());
    for (const QChar c : upper) {
        switch (c.unicode()) {
        case u' ':
        case u'\'':
        case u'-':
        case u'.':
            break;
        default:
            if (const char *plain = plainLetters(c.unicode()))
                out += QLatin1StringView(plain);
            else
                out += c;
        }
    }
    return out;
}

MunicipalitySearchKey municipalitySearchKey(const QString &placeOfBirth)
{
    MunicipalitySearchKey k;
    k.key = normaliseNameText(upperAnsi(placeOfBirth).left(18));
    k.length = qint16(k.key.size());
    return k;
}

namespace {

// The rows hold ASCII only, so a text with any other character can match no
// row; such a text gives false and the search answers nothing.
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

// How a row's name stands to a key in the order of names: below it, above
// it, or beginning with it (0).
int compareBeginning(const MunicipalityRow &row, std::string_view key)
{
    for (size_t i = 0; i < key.size(); ++i) {
        const auto n = static_cast<unsigned char>(row.nameText[i]), k = static_cast<unsigned char>(key[i]);
        if (n == 0)
            return -1; // a name that ends first stands below
        if (n != k)
            return n < k ? -1 : 1;
    }
    return 0;
}

int compareProvince(const MunicipalityRow &row, std::string_view province)
{
    return std::string_view(row.provinceText, 2).compare(province);
}

// The rows that a key with `length` matches under `province`, as a part of
// kMunicipalityOrder. A row matches when its name cut to `length` characters
// is the key: with `length` the key's length, every name beginning with it;
// with more, only the name that is the key itself; with fewer, none.
std::span<const uint16_t> matchingRows(std::string_view key, std::string_view province, int length)
{
    if (length < 0 || size_t(length) < key.size() || province.size() != 2)
        return {};
    const bool whole = size_t(length) > key.size();
    const MunicipalityBlockRows rows = kMunicipalityRows;
    const uint16_t *first = kMunicipalityOrder, *last = kMunicipalityOrder + rows.size();
    first = std::partition_point(first, last, [&](uint16_t i) {
        const int p = compareProvince(rows[i], province);
        return p < 0 || (p == 0 && compareBeginning(rows[i], key) < 0);
    });
    const uint16_t *end = std::partition_point(first, last, [&](uint16_t i) {
        return compareProvince(rows[i], province) == 0 && compareBeginning(rows[i], key) == 0;
    });
    if (whole) // the name that is the key stands first among those beginning with it
        end = std::partition_point(first, end, [&](uint16_t i) { return rows[i].nameText[key.size()] == 0; });
    return {first, end};
}

// The block (from 0) of the row at `place` in kMunicipalityRows.
int blockOf(uint16_t place)
{
    const MunicipalityRow *row = &kMunicipalityRows[place];
    const auto *after =
        std::upper_bound(std::begin(kMunicipalityBlocks), std::end(kMunicipalityBlocks), row,
                         [](const MunicipalityRow *r, const MunicipalityBlockRows &b) { return r < b.data(); });
    return int(after - std::begin(kMunicipalityBlocks)) - 1;
}

// A row's value of `column`: empty for a row without a cadastral code, or
// for a column other than 1 to 3.
std::string_view valueOf(const MunicipalityRow &row, int column)
{
    if (row.code().empty())
        return {};
    switch (column) {
    case ColumnCode:
        return row.code();
    case ColumnPostal:
        return row.postal();
    case ColumnPrefix:
        return row.prefix();
    default:
        return {};
    }
}

QString answer(const MunicipalityRow *row, int column)
{
    const std::string_view v = row ? valueOf(*row, column) : std::string_view();
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}

} // namespace

const MunicipalityRow *lastMatchingRow(int block, std::string_view key, std::string_view province, int length)
{
    if (block < 1 || block > kMunicipalityBlockCount)
        return nullptr;
    const MunicipalityBlockRows rows = kMunicipalityBlocks[block - 1];
    const size_t from = size_t(rows.data() - kMunicipalityRows.data()), to = from + rows.size();
    // Within one name the rows stand in table order, so the block's last
    // match is the one with the highest place in the block.
    const MunicipalityRow *last = nullptr;
    for (const uint16_t i : matchingRows(key, province, length))
        if (i >= from && i < to && (!last || &kMunicipalityRows[i] > last))
            last = &kMunicipalityRows[i];
    return last;
}

namespace {

const MunicipalityRow *answeringRow(std::string_view key, std::string_view province, int length, int column)
{
    // The last match of each block; then the first block whose last match
    // holds the wanted value.
    const MunicipalityRow *last[kMunicipalityBlockCount] = {};
    uint32_t blocks = 0;
    for (const uint16_t i : matchingRows(key, province, length)) {
        const int b = blockOf(i);
        if (!last[b] || &kMunicipalityRows[i] > last[b])
            last[b] = &kMunicipalityRows[i];
        blocks |= 1u << b;
    }
    for (int b = 0; blocks; ++b, blocks >>= 1)
        if ((blocks & 1u) && !valueOf(*last[b], column).empty())
            return last[b];
    return nullptr;
}

} // namespace

QString searchMunicipalityBlock(int block, const QString &key, const QString &province, qint16 length, int column)
{
    std::string k, p;
    if (!toAscii(key, k) || !toAscii(province, p))
        return QString();
    return answer(lastMatchingRow(block, k, p, length), column);
}

QString searchMunicipalityTable(const QString &key, const QString &province, int column)
{
    std::string k, p;
    if (!toAscii(key, k) || !toAscii(province, p))
        return QString();
    return answer(answeringRow(k, p, int(key.size()), column), column);
}

} // namespace zp
