#include "municipalities/search.h"

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

bool rowMatches(const MunicipalityRow &row, std::string_view key, std::string_view province, int length)
{
    return row.province() == province
        && row.name().substr(0, std::min<size_t>(size_t(length), row.name().size())) == key;
}

// The rows hold ASCII only, so a text with any other character can match no
// row; such a text gives false and the search answers nothing.
bool toAscii(const QString &text, std::string &out)
{
    out.clear();
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
        out += char(c.unicode());
    }
    return true;
}

// Per block, the row numbers ordered by province, table order kept within a
// province: a search walks only the rows of its province.
struct ProvinceIndex {
    std::array<std::vector<uint16_t>, kMunicipalityBlockCount> order;

    ProvinceIndex()
    {
        for (int b = 0; b < kMunicipalityBlockCount; ++b) {
            const MunicipalityBlockRows rows = kMunicipalityBlocks[b];
            auto &o = order[b];
            o.resize(rows.size());
            for (size_t i = 0; i < rows.size(); ++i)
                o[i] = uint16_t(i);
            std::stable_sort(o.begin(), o.end(),
                             [&](uint16_t x, uint16_t y) { return rows[x].province() < rows[y].province(); });
        }
    }
};

const ProvinceIndex &provinceIndex()
{
    static const ProvinceIndex index;
    return index;
}

QString answer(const MunicipalityRow *row, int column)
{
    if (!row || row->code().empty())
        return QString();
    std::string_view v;
    switch (column) {
    case ColumnCode:
        v = row->code();
        break;
    case ColumnPostal:
        v = row->postal();
        break;
    case ColumnPrefix:
        v = row->prefix();
        break;
    default:
        return QString();
    }
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}

} // namespace

const MunicipalityRow *lastMatchingRowByScan(MunicipalityBlockRows rows, std::string_view key,
                                             std::string_view province, int length)
{
    if (length < 0)
        return nullptr;
    const MunicipalityRow *last = nullptr;
    for (const MunicipalityRow &row : rows) {
        if (rowMatches(row, key, province, length))
            last = &row;
    }
    return last;
}

const MunicipalityRow *lastMatchingRow(int block, std::string_view key, std::string_view province, int length)
{
    if (block < 1 || block > kMunicipalityBlockCount || length < 0)
        return nullptr;
    const MunicipalityBlockRows rows = kMunicipalityBlocks[block - 1];
    const auto &order = provinceIndex().order[block - 1];
    const auto [from, to] = std::equal_range(order.begin(), order.end(), province, [&](auto a, auto b) {
        if constexpr (std::is_same_v<decltype(a), std::string_view>)
            return a < rows[b].province();
        else
            return rows[a].province() < b;
    });
    // Table order within the province: the last match is the first one
    // found walking backwards.
    for (auto it = to; it != from;) {
        const MunicipalityRow &row = rows[*--it];
        if (rowMatches(row, key, province, length))
            return &row;
    }
    return nullptr;
}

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
    const int length = int(key.size());
    for (int b = 1; b <= kMunicipalityBlockCount; ++b) {
        QString v = answer(lastMatchingRow(b, k, p, length), column);
        if (!v.isEmpty())
            return v;
    }
    return QString();
}

} // namespace zp
