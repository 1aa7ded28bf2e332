#include "municipalities/search.h"

#include "municipalities/register.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <utility>

namespace zp {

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

namespace {

// The codes the register's name `key` has stood for under `province`,
// oldest first; empty when the register has no such name.
std::span<const RegisterPeriod> registerCodes(std::string_view key, std::string_view province)
{
    if (province.size() != 2 || key.size() >= sizeof(RegisterName::nameText))
        return {};
    // Held names are padded with zeros, which stand below every letter.
    auto compare = [province, key](const RegisterName &n) {
        for (size_t i = 0; i < 2; ++i)
            if (n.provinceText[i] != province[i])
                return n.provinceText[i] < province[i] ? -1 : 1;
        for (size_t i = 0; i < key.size(); ++i)
            if (n.nameText[i] != key[i])
                return static_cast<unsigned char>(n.nameText[i]) < static_cast<unsigned char>(key[i]) ? -1 : 1;
        return n.nameText[key.size()] == 0 ? 0 : 1;
    };
    const auto names = kRegisterNames;
    const auto at =
        std::partition_point(names.begin(), names.end(), [&](const RegisterName &n) { return compare(n) < 0; });
    if (at == names.end() || compare(*at) != 0)
        return {};
    return kRegisterPeriods.subspan(at->first, at->count);
}

bool holds(int from, int to, int day)
{
    return from <= day && day <= to;
}

// The code in force on `bornOn`, or, between two, the one that held last;
// of two in force that day the one that held on longer. Before the first,
// or with no date, the oldest. `codes` stand oldest first.
const RegisterPeriod &inForce(std::span<const RegisterPeriod> codes, int bornOn)
{
    const RegisterPeriod *best = &codes.front();
    if (bornOn <= 0)
        return *best;
    auto reach = [bornOn](const RegisterPeriod &p) { return std::pair(std::min(p.to, bornOn), p.to); };
    bool begun = false;
    for (const RegisterPeriod &p : codes)
        if (p.from <= bornOn && (!begun || reach(p) > reach(*best))) {
            best = &p;
            begun = true;
        }
    return *best;
}

// The days a code of the table stood for a municipality; every day for a
// code the register does not know.
std::pair<int, int> daysOf(std::string_view code)
{
    const auto days = kRegisterCodeDays;
    const auto at =
        std::partition_point(days.begin(), days.end(), [code](const RegisterCodeDays &d) { return d.code() < code; });
    if (at == days.end() || at->code() != code)
        return {0, 99999999};
    return {at->from, at->to};
}

// Whether the register's name that is the key, rather than the longer name
// of the table's row that begins with it, was the place on `bornOn`: the
// name in force that day wins; if neither was, the one that held last
// before it (the older of two that ended the same day), or, born before
// both, the older.
bool registerNameWins(std::span<const RegisterPeriod> codes, const MunicipalityRow &row, int bornOn)
{
    const RegisterPeriod &mine = inForce(codes, bornOn);
    if (holds(mine.from, mine.to, bornOn))
        return true;
    const auto [from, to] = daysOf(row.code());
    if (holds(from, to, bornOn))
        return false;
    const bool mineBegun = mine.from <= bornOn;
    if (mineBegun != (from <= bornOn))
        return mineBegun;
    if (mineBegun && mine.to != to)
        return mine.to > to;
    return mine.from <= from;
}

QString answer(const RegisterPeriod &p, int column)
{
    std::string_view v;
    switch (column) {
    case ColumnCode:
        v = p.code();
        break;
    case ColumnPostal:
        v = p.postal();
        break;
    case ColumnPrefix:
        v = p.prefix();
        break;
    default:
        break;
    }
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}

} // namespace

QString searchPlaceOfBirth(const QString &key, const QString &province, int column, int bornOn)
{
    std::string k, p;
    if (!toAscii(key, k) || !toAscii(province, p))
        return QString();
    const int length = int(key.size());
    const std::span<const RegisterPeriod> codes = registerCodes(k, p);
    if (!codes.empty()) {
        const MunicipalityRow *row = answeringRow(k, p, length, ColumnCode);
        if (!row)
            return answer(inForce(codes, bornOn), column);
        const bool rowIsTheName =
            std::any_of(codes.begin(), codes.end(), [row](const RegisterPeriod &c) { return c.code() == row->code(); });
        if (rowIsTheName) {
            // Of the name's codes, the one in force on the birth date, or
            // the oldest for one born before them all; born when none was
            // (after one ended, or after them all), the table's answer.
            if (column == ColumnCode && codes.size() > 1 && bornOn > 0) {
                const RegisterPeriod &picked = inForce(codes, bornOn);
                if (bornOn <= picked.to)
                    return answer(picked, column);
            }
        } else if (bornOn > 0 && registerNameWins(codes, *row, bornOn)) {
            // The table answered a longer name that begins with the key.
            return answer(inForce(codes, bornOn), column);
        }
        // The blocks before the row's answer nothing in any column.
        if (!valueOf(*row, column).empty())
            return answer(row, column);
    }
    return answer(answeringRow(k, p, length, column), column);
}

} // namespace zp
