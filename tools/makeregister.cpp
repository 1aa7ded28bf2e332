// Build step: writes the C++ source of the register's names from the data
// folder. Every name the national register has given a municipality (the
// Italian one and the second language's, today's and past ones) becomes a
// whole-name key by the program's own rule, under the province of its period
// and under the municipality's province of today (or the last one, for one
// that has ceased), with each period of the register in which it stood for a
// code, as the register has it, the name as the register writes it and where
// its words end (a municipality listed without a code under a code of its
// own that no tax code holds); every foreign state of today under "EE" by
// its names and by the common names the data folder lists for some; every
// state of before that the municipality table holds, by its name as written
// that the data folder gives it, up to its last day where the data folder
// gives one; and a name of the municipality table that no name of its code
// is, nor begins (a misspelt key), on its code's days. Each code's periods
// go with its province and name, and with its municipality through every
// code it bore: its days, provinces and codes, and, for one that ceased and
// gave its land to municipalities of its province that all left Italy
// later, the day they left. The texts stand in one block and the
// tables hold offsets into it, no pointer, so that the loader has nothing to
// relocate in them. The postal code and the prefix are the municipality
// table's for the same code, or for a code the register gives the same ISTAT
// number, or for a code of the same name and province that ended before. A
// cell that cannot be written safely stops the build, naming the file and
// the line.
#include "municipalities/key/namekey.h"
#include "municipalities/register.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Span {
    int from = 0, to = 0; // yyyymmdd, both included

    bool operator==(const Span &) const = default;
};

constexpr Span kAlways{0, 99999999};

struct Period {
    QString code;
    Span span;
    bool second = false;     // a name in the second language that period (the Italian one too, where alike)
    quint64 wordEnds = 0;    // bit n: a word of its spelling that period ends after n letters
    QString shown;           // its spelling that period
    bool tableKey = false;   // a key only the municipality table has, for no name of its code
    bool shortened = false;  // a state's name that another of its names continues by whole words
    bool writtenOut = false; // its elided linking words written whole
    bool otherForm = false;  // a state's name that no table of the register gives (Deutschland)
};

// A name's period in Italian, or in the second language.
Period periodOf(const QString &code, Span span, bool second = false)
{
    Period p;
    std::tie(p.code, p.span, p.second) = std::tuple(code, span, second);
    return p;
}

// What is filed under one name key of a province.
struct Filed {
    QList<Period> periods; // as the register has them
    QString shown;         // the name as written, of its latest period
    int shownTo = -1;
};

// (key, province) -> what is filed under that name
using Names = QMap<std::pair<QString, QString>, Filed>;

// A period of a code, under any name.
struct CodeSpan {
    Span span;
    QString province, name;
    QString followedBy; // a state of before: the codes of the states that continued it, a blank apart
    QString precededBy; // and of those that stood on its land before it began
};

// code -> its periods
using CodeDays = QMap<QString, QList<CodeSpan>>;

struct Place {
    QString postal, prefix;
};

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "zp_makeregister: %s\n", what.toLocal8Bit().constData());
    std::exit(1);
}

// One data line of a tab-separated file: its cells of the columns asked
// for, read by the column's name, and where the line stands, for a message
// that names it.
class Line
{
public:
    Line(std::shared_ptr<const QStringList> columns, QString where)
        : columns_(std::move(columns))
        , where_(std::move(where))
    { }

    const QString &operator[](QLatin1StringView column) const
    {
        const qsizetype at = columns_->indexOf(column);
        if (at < 0)
            fail(QStringLiteral("no column ") + column + QStringLiteral(" was asked for"));
        return cells_[at];
    }
    [[noreturn]] void refuse(const QString &why) const { fail(where_ + QStringLiteral(": ") + why); }
    void append(const QString &cell) { cells_ << cell; }

private:
    std::shared_ptr<const QStringList> columns_;
    QStringList cells_;
    QString where_; // "file:line"
};

// The data lines of a tab-separated file, each with the cells of `columns`,
// found by the header line's names. A line may end in CR LF; a carriage
// return anywhere else stays in its cell, to be refused there.
QList<Line> readTable(const QString &path, const QStringList &columns)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(path + QStringLiteral(": cannot be read"));
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    if (lines.isEmpty() || lines.first().isEmpty())
        fail(path + QStringLiteral(": empty"));
    const QStringList header = lines.first().split(u'\t');
    QList<qsizetype> at;
    for (const QString &c : columns) {
        at << header.indexOf(c);
        if (at.last() < 0)
            fail(path + QStringLiteral(": no column ") + c);
    }
    const auto names = std::make_shared<const QStringList>(columns);
    QList<Line> out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QStringList cells = lines[i].split(u'\t');
        Line line(names, path + u':' + QString::number(i + 1));
        for (const qsizetype c : at) {
            if (c >= cells.size())
                line.refuse(QStringLiteral("too few cells"));
            line.append(cells[c]);
        }
        out << line;
    }
    return out;
}

bool matches(const char *pattern, const QString &s)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1StringView(pattern))).match(s).hasMatch();
}

bool isCode(const QString &s)
{
    return matches("[A-Z][0-9]{3}", s);
}

// A name is folded into a key and written as the register writes it: a
// quote, a backslash or a control character (a carriage return) says the
// file is not what it should be, and so does a name that must be there and
// is empty.
void checkName(const Line &line, const QString &name, bool needed)
{
    if (needed && name.trimmed().isEmpty())
        line.refuse(QStringLiteral("an empty name"));
    for (const QChar c : name)
        if (c == u'"' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            line.refuse(QStringLiteral("a quote, backslash or control character in the name ") + name);
}

// "1992-04-16" or "16/04/1992" as 19920416; a day the calendar lacks
// (1866-02-31) is no date.
int dayOf(const Line &line, const QString &s)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression dmy(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    int y = 0, m = 0, d = 0;
    if (const auto i = iso.match(s); i.hasMatch())
        std::tie(y, m, d) = std::tuple(i.captured(1).toInt(), i.captured(2).toInt(), i.captured(3).toInt());
    else if (const auto e = dmy.match(s); e.hasMatch())
        std::tie(y, m, d) = std::tuple(e.captured(3).toInt(), e.captured(2).toInt(), e.captured(1).toInt());
    if (!QDate(y, m, d).isValid())
        line.refuse(QStringLiteral("not a date: ") + s);
    return y * 10000 + m * 100 + d;
}

Span spanOf(const Line &line, const QString &from, const QString &to)
{
    const Span s{dayOf(line, from), dayOf(line, to)};
    if (s.from > s.to)
        line.refuse(QStringLiteral("a period that ends before it begins: ") + from + QStringLiteral(" to ") + to);
    return s;
}

// The key a name gives, or nothing when no typed name could match a key
// held in plain capitals (a letter of another alphabet). ISTAT's form of a
// state's name keeps its commas and brackets, as a typed one does.
std::optional<QString> keyOf(const QString &name, bool istatForm = false)
{
    static const QRegularExpression capitals(QStringLiteral("^[A-Z]+$"));
    static const QRegularExpression form(QStringLiteral("^[A-Z][A-Z,()]*$"));
    QString key = zp::municipalityNameKey(name);
    if (!(istatForm ? form : capitals).match(key).hasMatch())
        return std::nullopt;
    return key;
}

// Where the words of a name end, as lengths of its key: before each blank
// or hyphen ("Guardia Piemontese Terme": 7 and 17).
quint64 wordEndsOf(const QString &name)
{
    quint64 ends = 0;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (name[i] == u' ' || name[i] == u'-')
            if (const qsizetype n = zp::municipalityNameKey(name.left(i)).size(); n > 0 && n < 64)
                ends |= quint64(1) << n;
    return ends;
}

// Files a name, as written, under its key. A name `byWords` is also the
// name a typed one continues by whole words.
void add(Names &names, const QString &province, const QString &name, const QString &key, Period period,
         bool byWords = true)
{
    Filed &filed = names[{key, province}];
    period.wordEnds = byWords ? wordEndsOf(name) : 0;
    period.shown = name.trimmed();
    const auto same = std::find_if(filed.periods.begin(), filed.periods.end(), [&period](const Period &p) {
        return p.code == period.code && p.span == period.span;
    });
    if (same == filed.periods.end()) {
        filed.periods.append(period);
    } else {
        same->second = same->second || period.second;
        same->wordEnds |= period.wordEnds;
        same->tableKey = same->tableKey && period.tableKey;
        same->writtenOut = same->writtenOut && period.writtenOut;
        same->otherForm = same->otherForm && period.otherForm;
    }
    if (period.span.to >= filed.shownTo)
        std::tie(filed.shown, filed.shownTo) = std::pair(name.trimmed(), period.span.to);
}

// The municipality table's rows, and the postal code and prefix of each
// code, from its first row.
struct TableRow {
    QString name, province, code;
};
struct Table {
    QList<TableRow> rows;
    QHash<QString, Place> places;
    QHash<QString, QString> provinces; // code -> the province of its first row
};

Table readMunicipalityTable(const QString &path)
{
    Table table;
    for (const Line &r :
         readTable(path,
                   {QStringLiteral("name"), QStringLiteral("province"), QStringLiteral("cadastral_code"),
                    QStringLiteral("postal_code"), QStringLiteral("phone_prefix")})) {
        const QString &code = r["cadastral_code"_L1];
        const QString &postal = r["postal_code"_L1], &prefix = r["phone_prefix"_L1];
        if (!isCode(code))
            r.refuse(QStringLiteral("not a cadastral code: ") + code);
        if (!matches("[0-9]{5}|", postal) || !matches("0[0-9]{1,3}|", prefix))
            r.refuse(QStringLiteral("not a postal code and prefix: ") + postal + u' ' + prefix);
        table.rows << TableRow{r["name"_L1], r["province"_L1], code};
        if (!table.places.contains(code)) {
            table.places.insert(code, Place{postal, prefix});
            table.provinces.insert(code, r["province"_L1]);
        }
    }
    return table;
}

// The codes the Agenzia delle Entrate's table gives places that the
// register's tables list without one (Senale, up to 1974; Isola di
// Anguilla): by name as the register writes it and province (EE for a
// state). Each row must meet such a place, else it is refused: a code the
// register has since given stands on its own.
class AgencyCodes
{
public:
    explicit AgencyCodes(const QString &path)
        : lines_(readTable(
            path,
            {QStringLiteral("name"), QStringLiteral("province"), QStringLiteral("code"), QStringLiteral("source")}))
    {
        for (const Line &r : lines_) {
            checkName(r, r["name"_L1], true);
            if (!isCode(r["code"_L1]) || !matches("[A-Z]{2}", r["province"_L1]))
                r.refuse(QStringLiteral("not a code and province: ") + r["code"_L1] + u' ' + r["province"_L1]);
            if (r["source"_L1].trimmed().isEmpty())
                r.refuse(QStringLiteral("a code without its source"));
            if (byPlace_.contains({r["name"_L1].trimmed(), r["province"_L1]}))
                r.refuse(QStringLiteral("a place listed twice: ") + r["name"_L1]);
            byPlace_.insert({r["name"_L1].trimmed(), r["province"_L1]}, &r);
        }
    }

    // Its rows are known by their place in lines_.
    AgencyCodes(const AgencyCodes &) = delete;
    AgencyCodes &operator=(const AgencyCodes &) = delete;

    // The code of a place listed without one, or "".
    QString codeOf(const QString &name, const QString &province) const
    {
        const Line *row = byPlace_.value({name.trimmed(), province});
        if (!row)
            return QString();
        used_.insert(row);
        return (*row)["code"_L1];
    }

    // Every row met such a place.
    void checkAllUsed() const
    {
        for (const Line &r : lines_)
            if (!used_.contains(&r))
                r.refuse(QStringLiteral("not a place the register lists without a code: ") + r["name"_L1]);
    }

private:
    QList<Line> lines_;
    QHash<std::pair<QString, QString>, const Line *> byPlace_;
    mutable QSet<const Line *> used_;
};

// One period of a municipality as the register has it.
struct RegisterRow {
    QString code, province;
    QStringList names; // the Italian name, and the second language's where there is one
    Span span;
    QString istat;
};

struct Municipalities {
    QList<RegisterRow> rows;
    // code -> the province of its latest period: today's, or the one a
    // ceased municipality last stood in
    QHash<QString, QString> lastProvince;
    CodeDays codeDays;                         // code -> its periods under any name
    QHash<QString, QSet<QString>> istatOfCode; // the ISTAT numbers a code has had
    QHash<QString, QSet<QString>> codesOfIstat;
    // A code of its own of one listed without a code -> the Agenzia's code
    QMap<QString, QString> agencyCodes;
};

// A municipality the register lists without a code ("ND") is filed under a
// code of its own, kNoCode and two digits, which no tax code holds: its rows
// are one municipality where they share its Italian name or an ISTAT number
// (Montefreddo, renamed Monte Chilovi). Gives that code.
QString noCodeOf(const QString &name, const QString &istat, QList<std::pair<QSet<QString>, QSet<QString>>> &known)
{
    qsizetype at = 0;
    while (at < known.size() && !known[at].first.contains(name) && !known[at].second.contains(istat))
        ++at;
    if (at == known.size())
        known.emplace_back();
    known[at].first.insert(name);
    known[at].second.insert(istat);
    if (at > 99)
        fail(QStringLiteral("more than 100 municipalities without a code"));
    return QString::fromLatin1(zp::kNoCode.data(), qsizetype(zp::kNoCode.size()))
        + QStringLiteral("%1").arg(at, 2, 10, QChar(u'0'));
}

Municipalities readMunicipalities(const QString &path, const AgencyCodes &agency)
{
    Municipalities m;
    QList<std::pair<QSet<QString>, QSet<QString>>> withoutCode; // Italian names, ISTAT numbers
    QHash<QString, Span> latest;                                // code -> its latest period
    for (const Line &r :
         readTable(path,
                   {QStringLiteral("cadastral_code"), QStringLiteral("name"), QStringLiteral("other_name"),
                    QStringLiteral("province"), QStringLiteral("valid_from"), QStringLiteral("valid_to"),
                    QStringLiteral("status"), QStringLiteral("istat_code")})) {
        const QString &province = r["province"_L1];
        const QString &status = r["status"_L1], &istat = r["istat_code"_L1];
        const bool known = r["cadastral_code"_L1] != u"ND";
        if (known && !isCode(r["cadastral_code"_L1]))
            r.refuse(QStringLiteral("not a cadastral code: ") + r["cadastral_code"_L1]);
        if (!matches("[A-Z]{2}", province))
            r.refuse(QStringLiteral("not a province of two capitals: ") + province);
        if (!matches("[AC]", status) || !matches("[0-9]{6}", istat))
            r.refuse(QStringLiteral("not a status and ISTAT number: ") + status + u' ' + istat);
        checkName(r, r["name"_L1], true);
        checkName(r, r["other_name"_L1], false);
        const QString code = known ? r["cadastral_code"_L1] : noCodeOf(r["name"_L1].trimmed(), istat, withoutCode);
        // The Agenzia's code goes into a tax code, but the municipality keeps
        // its own: it is not the one that later bore that code (Senale, not
        // Senale-San Felice, which San Felice joined).
        if (const QString agencyCode = known ? QString() : agency.codeOf(r["name"_L1], province);
            !agencyCode.isEmpty()) {
            if (m.agencyCodes.value(code, agencyCode) != agencyCode)
                r.refuse(QStringLiteral("two codes of the Agenzia for one municipality: ") + agencyCode);
            m.agencyCodes.insert(code, agencyCode);
        }
        RegisterRow row{code, province, {r["name"_L1]}, spanOf(r, r["valid_from"_L1], r["valid_to"_L1]), istat};
        if (!r["other_name"_L1].isEmpty())
            row.names << r["other_name"_L1];
        if (!latest.contains(code) || row.span.to >= latest.value(code).to) {
            latest.insert(code, row.span);
            m.lastProvince.insert(code, province);
        }
        // Two rows of one code and period are two municipalities where their
        // names differ (D588, FILAGO and MARNE until 1928): each keeps its own.
        QList<CodeSpan> &spans = m.codeDays[code];
        const QString italian = row.names.first().trimmed();
        if (std::none_of(spans.begin(), spans.end(),
                         [&](const CodeSpan &c) { return c.span == row.span && c.name == italian; }))
            spans.append({row.span, province, italian, {}, {}});
        if (known) { // a postal code goes by the ISTAT number only to a code
            m.istatOfCode[code].insert(istat);
            m.codesOfIstat[istat].insert(code);
        }
        m.rows << row;
    }
    return m;
}

// A municipality through the codes it bore: the register ends a code and
// begins another for it the next day under the same ISTAT number where a
// renamed municipality took a new code (Moschiena, F763, Valsantamarina,
// M254, from 12 September 1941). An ISTAT number alone links nothing: the
// register gives a ceased municipality's number to another.
struct Lineage {
    Span days;             // the first day of its first code to the last of its last
    QStringList provinces; // every province it stood under, oldest first
    // The codes under which its land stood whole, oldest first: a code is
    // followed to the next where no other municipality of the province
    // began that day (a part went to a new one: Calvi San Nazzaro, then
    // Calvi and San Nazzaro), and back where no other ended that day (it
    // took another's land: Invorio, of Invorio Inferiore and Superiore).
    QStringList sameLand;
    QString lastProvince; // the province of its last day
    // Where it ceased on another day than one its land left Italy, and every
    // municipality of its last province in force the day after had, through
    // every code it bore, ended on such a day: the last of those days.
    int landLeftOn = 0;
};

int dayAfter(int day)
{
    return QDate::fromString(QString::number(day), QStringLiteral("yyyyMMdd"))
        .addDays(1)
        .toString(QStringLiteral("yyyyMMdd"))
        .toInt();
}

// A municipality that ceased gave its land to municipalities of its
// province: where every one of them in force the day after was abroad
// later, by ending on a day its land left Italy or, in turn, by this rule
// (Smeria, under FU to 30 October 1924; Apriano, to 1931, took part of
// it), its land was abroad after the last of those days. Those ended
// after it, so the latest ending are judged first.
void landLeft(const Municipalities &m, QHash<QString, Lineage> &lineage)
{
    QHash<QString, QList<const RegisterRow *>> ofProvince;
    for (const RegisterRow &row : m.rows)
        ofProvince[row.province] << &row;
    QStringList codes = lineage.keys();
    std::sort(codes.begin(), codes.end(),
              [&lineage](const QString &a, const QString &b) { return lineage[a].days.to > lineage[b].days.to; });
    // The day a municipality's land was last in Italy, where it left.
    const auto abroadAfter = [&lineage](const QString &code) {
        const Lineage &l = lineage[code];
        return zp::leftItalyOn(l.days.to) ? l.days.to : l.landLeftOn;
    };
    for (const QString &code : std::as_const(codes)) {
        Lineage &l = lineage[code];
        if (l.days.to >= zp::kOpenEnd || zp::leftItalyOn(l.days.to))
            continue;
        const int after = dayAfter(l.days.to);
        int left = 0;
        bool all = true;
        for (const RegisterRow *row : ofProvince.value(l.lastProvince))
            if (row->span.from <= after && after <= row->span.to) {
                const int end = abroadAfter(row->code);
                all = all && end != 0;
                left = std::max(left, end);
            }
        if (all)
            l.landLeftOn = left;
    }
}

QHash<QString, Lineage> lineages(const Municipalities &m)
{
    QHash<QString, const RegisterRow *> first, last; // code -> its first and last period
    for (const RegisterRow &row : m.rows) {
        if (!first.contains(row.code) || row.span.from < first.value(row.code)->span.from)
            first.insert(row.code, &row);
        if (!last.contains(row.code) || row.span.to >= last.value(row.code)->span.to)
            last.insert(row.code, &row);
    }
    // code -> the code that continues it
    QHash<std::pair<QString, int>, QString> beginning; // (ISTAT number, first day) -> code
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        if (zp::isNoCode(it.key().toStdString()))
            continue;
        // Two codes that begin alike would leave a renamed municipality's
        // code in doubt.
        const std::pair<QString, int> begun{(*it)->istat, (*it)->span.from};
        if (beginning.contains(begun))
            fail(QStringLiteral("%1 and %2 both begin on %3 under the ISTAT number %4")
                     .arg(beginning.value(begun), it.key())
                     .arg(begun.second)
                     .arg(begun.first));
        beginning.insert(begun, it.key());
    }
    QHash<QString, QString> next, previous;
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        if (zp::isNoCode(it.key().toStdString()) || (*it)->span.to >= zp::kOpenEnd)
            continue;
        const int after = dayAfter((*it)->span.to);
        if (const QString other = beginning.value({(*it)->istat, after}); !other.isEmpty() && other != it.key()) {
            next.insert(it.key(), other);
            previous.insert(other, it.key());
        }
    }
    // Whether another municipality of the link's provinces began (split)
    // or ended (merged) on the day the link was made. Any period counts that
    // begins that day while its code did not end the day before, or ends
    // that day while its code does not go on the day after: a code may come
    // back after years (Marchirolo, again from the day Val Marchirolo was
    // split), so a code's first and last records alone would miss it. A
    // code's first record reached by a link of its own begins nothing new.
    QHash<QString, QSet<int>> begins, ends; // code -> the first and last days of its periods
    for (const RegisterRow &row : m.rows) {
        begins[row.code].insert(row.span.from);
        ends[row.code].insert(row.span.to);
    }
    const auto provincesOf = [&](const QString &from, const QString &to) {
        return QStringList{last.value(from)->province, first.value(to)->province};
    };
    const auto split = [&](const QString &from, const QString &to) {
        const int on = first.value(to)->span.from, before = last.value(from)->span.to;
        const QStringList provinces = provincesOf(from, to);
        return std::any_of(m.rows.cbegin(), m.rows.cend(), [&](const RegisterRow &r) {
            return r.code != to && r.span.from == on && !ends.value(r.code).contains(before)
                && !(first.value(r.code) == &r && previous.contains(r.code)) && provinces.contains(r.province);
        });
    };
    const auto merged = [&](const QString &from, const QString &to) {
        const int on = last.value(from)->span.to, after = first.value(to)->span.from;
        const QStringList provinces = provincesOf(from, to);
        return std::any_of(m.rows.cbegin(), m.rows.cend(), [&](const RegisterRow &r) {
            return r.code != from && r.span.to == on && !begins.value(r.code).contains(after)
                && !(last.value(r.code) == &r && next.contains(r.code)) && provinces.contains(r.province);
        });
    };
    QHash<QString, Lineage> out;
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        QString code = it.key();
        QStringList sameLand{code};
        for (QString c = code; previous.contains(c) && !merged(previous.value(c), c); c = previous.value(c))
            sameLand.prepend(previous.value(c));
        for (QString c = code; next.contains(c) && !split(c, next.value(c)); c = next.value(c))
            sameLand.append(next.value(c));
        while (previous.contains(code))
            code = previous.value(code);
        Lineage lineage{{first.value(code)->span.from, 0}, {}, sameLand, {}};
        for (; !code.isEmpty(); code = next.value(code)) {
            lineage.days.to = last.value(code)->span.to;
            lineage.lastProvince = last.value(code)->province;
            QList<CodeSpan> spans = m.codeDays.value(code);
            std::sort(spans.begin(), spans.end(),
                      [](const CodeSpan &a, const CodeSpan &b) { return a.span.from < b.span.from; });
            for (const CodeSpan &s : spans)
                if (!lineage.provinces.contains(s.province))
                    lineage.provinces << s.province;
        }
        out.insert(it.key(), lineage);
    }
    landLeft(m, out);
    return out;
}

// Each name under the province of its period, under its municipality's
// province of today or, for one that has ceased, the province it last stood
// in (which a document of today writes for it), and under the province the
// municipality table gives its code (the table's "FO" for Forlì).
void fileMunicipalityNames(const Municipalities &m, const Table &table, Names &names)
{
    for (const RegisterRow &row : m.rows) {
        for (qsizetype i = 0; i < row.names.size(); ++i) {
            const QString &name = row.names[i];
            const std::optional<QString> key = keyOf(name);
            if (!key)
                continue;
            const Period period = periodOf(row.code, row.span, i > 0);
            add(names, row.province, name, *key, period);
            for (const QString &other : {m.lastProvince.value(row.code), table.provinces.value(row.code)})
                if (!other.isEmpty())
                    add(names, other, name, *key, period);
        }
    }
}

// States by the name the table of states gives them, by ISTAT's name whole
// ("Cinese, Repubblica Popolare"), by ISTAT's name up to a comma or a
// bracket, and by the name of before ISTAT's name gives in brackets
// ("Zaire" of "(ex Zaire)", found whole only): a key that two states bear is
// filed for both ("Corea", of both Koreas; "Congo", the table's name of one
// and ISTAT's short name of the other). Each state's code stands on every
// day, under its own name. Gives the states' codes and the keys filed.
std::pair<QSet<QString>, QSet<QString>> fileStates(const QString &path, const AgencyCodes &agency, Names &names,
                                                   CodeDays &days)
{
    struct Named {
        QString code, name, key;
    };
    QList<Named> own, shortNames, formerNames;
    for (const Line &r : readTable(
             path, {QStringLiteral("denominazione"), QStringLiteral("denominazioneistat"), QStringLiteral("codat")})) {
        const QString &name = r["denominazione"_L1], &istatName = r["denominazioneistat"_L1];
        const QString code = r["codat"_L1].isEmpty() ? agency.codeOf(name, QStringLiteral("EE")) : r["codat"_L1];
        checkName(r, name, !code.isEmpty());
        checkName(r, istatName, false);
        if (code.isEmpty())
            continue; // no code: not a place of birth in a tax code
        if (!isCode(code))
            r.refuse(QStringLiteral("not a code: ") + code);
        if (days.contains(code))
            r.refuse(QStringLiteral("a code another place bears: ") + code);
        days[code] = {CodeSpan{kAlways, QStringLiteral("EE"), name, {}, {}}};
        if (const auto key = keyOf(name))
            own << Named{code, name, *key};
        const QString shortName = istatName.section(QRegularExpression(QStringLiteral(",| \\(")), 0, 0);
        if (const auto key = keyOf(shortName))
            shortNames << Named{code, shortName, *key};
        if (const auto key = keyOf(istatName, true); key && shortName != istatName)
            own << Named{code, istatName.trimmed(), *key};
        static const QRegularExpression before(QStringLiteral("\\(ex ([^)]+)\\)"));
        if (const auto ex = before.match(istatName); ex.hasMatch())
            if (const auto key = keyOf(ex.captured(1)))
                formerNames << Named{code, ex.captured(1).trimmed(), *key};
    }
    QSet<QString> codes, keys;
    // The table's own name filed last, so that it is the one shown.
    for (const Named &n : shortNames + own) {
        codes.insert(n.code);
        keys.insert(n.key);
        add(names, QStringLiteral("EE"), n.name, n.key, periodOf(n.code, kAlways));
    }
    for (const Named &n : formerNames) {
        keys.insert(n.key);
        add(names, QStringLiteral("EE"), n.name, n.key, periodOf(n.code, kAlways), false);
    }
    return {codes, keys};
}

// The key of a name of the data folder's own lists, which must be there and
// hold only letters a key holds.
QString wholeNameKey(const Line &line, const QString &name)
{
    checkName(line, name, true);
    const std::optional<QString> key = keyOf(name);
    if (!key)
        line.refuse(QStringLiteral("a name with letters that no key holds: ") + name);
    return *key;
}

// The days a state stands, filed by fileStates or fileFormerStates: every
// day, or from its first day to its last.
Span stateDays(const CodeDays &days, const QString &code)
{
    return days.value(code).value(0).span;
}

// The names people use for some states, beside the register's: names
// only, each for a code the table of states has or a state of before, on
// that state's days. A name marked `whole` (an abbreviation, a part of a
// state, a name of before) is found whole only, as is every name of a state
// of before.
void fileStateNames(const QString &path, const std::pair<QSet<QString>, QSet<QString>> &states,
                    const QSet<QString> &formerStates, const CodeDays &days, Names &names)
{
    const auto &[codes, keys] = states;
    for (const Line &r : readTable(path, {QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("whole")})) {
        const QString &name = r["name"_L1], &code = r["code"_L1], &whole = r["whole"_L1];
        const QString key = wholeNameKey(r, name);
        if (!codes.contains(code) && !formerStates.contains(code))
            r.refuse(QStringLiteral("not a code of the table of states nor a state of before: ") + code);
        if (keys.contains(key))
            r.refuse(QStringLiteral("already a name of the table of states: ") + name);
        if (!whole.isEmpty() && whole != u"yes")
            r.refuse(QStringLiteral("whole is \"yes\" or empty: ") + whole);
        add(names, QStringLiteral("EE"), name, key, periodOf(code, stateDays(days, code)),
            whole.isEmpty() && !formerStates.contains(code));
    }
}

// A name with an elided linking word is also written with the word whole,
// as people often write it ("Stati Uniti d'America", "Stati Uniti di
// America"; "Cortina d'Ampezzo", "Cortina di Ampezzo"; "Cava de' Tirreni",
// "Cava dei Tirreni"): d' is di, de' dei, ne' nei, and dell', all', dall',
// nell', sull' are dello or della and so on. The form so written is found
// whole, under the provinces the name is filed under, and shown as the name
// is written.
void fileWrittenOutLinks(Names &names)
{
    static const QRegularExpression elided(QStringLiteral("(^|[ -])(d|de|ne|dell|all|dall|nell|sull)'"),
                                           QRegularExpression::CaseInsensitiveOption);
    QList<std::tuple<QString, QString, QString, Period>> more; // (province, name, key, period)
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        for (const Period &p : it->periods) {
            if (p.tableKey || !p.shown.contains(elided))
                continue;
            // Each elided word in turn, with every whole form of those before.
            QStringList forms{QString()};
            qsizetype done = 0;
            for (auto m = elided.globalMatch(p.shown); m.hasNext();) {
                const QRegularExpressionMatch one = m.next();
                const QString word = one.captured(2);
                const bool capitals = word.back().isUpper();
                const auto letter = [capitals](char16_t c) { return capitals ? QChar(c).toUpper() : QChar(c); };
                const QStringList whole = word.compare(u"d", Qt::CaseInsensitive) == 0
                    ? QStringList{word + letter(u'i')}
                    : word.size() == 2 ? QStringList{word.left(1) + letter(u'e') + letter(u'i')}
                                       : QStringList{word + letter(u'o'), word + letter(u'a')};
                const QString before = p.shown.mid(done, one.capturedStart(2) - done);
                QStringList next;
                for (const QString &f : std::as_const(forms))
                    for (const QString &w : whole)
                        next << f + before + w + u' ';
                forms = next;
                done = one.capturedEnd(0);
            }
            for (QString &f : forms)
                f += p.shown.mid(done);
            for (const QString &f : std::as_const(forms))
                if (const std::optional<QString> key = keyOf(f))
                    more.append({it.key().second, p.shown, *key, p});
        }
    }
    // Shown as the name is written, and found whole.
    for (auto [province, name, key, period] : std::as_const(more)) {
        period.writtenOut = true;
        add(names, province, name, key, period, false);
    }
}

// The states of before that the municipality table holds and the table of
// states lacks, and those of ISTAT's list of ceased states that neither
// holds (Serbia e Montenegro), by their names as written (Vietnam del Nord
// for the table's VIETNAMDELNORD), so that a message never shows a table's
// key, and by ISTAT's name where it is another (Repubblica Democratica
// Tedesca). Each stands from its first day and up to its last, where the
// data folder gives them with the acts, else on every day; the states that
// continued it go with it. Its names are found whole only: as the table's
// key was, so that no beginning of a name of today finds a state of before.
QSet<QString> fileFormerStates(const QString &path, const Table &table, const QSet<QString> &stateCodes, Names &names,
                               CodeDays &days)
{
    QSet<QString> tableStates, former;
    for (const TableRow &row : table.rows)
        if (row.province == u"EE")
            tableStates.insert(row.code);
    const QList<Line> lines =
        readTable(path,
                  {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("istat_name"),
                   QStringLiteral("first_day"), QStringLiteral("last_day"), QStringLiteral("followed_by"),
                   QStringLiteral("preceded_by"), QStringLiteral("source")});
    for (const Line &r : lines) {
        const QString &code = r["code"_L1], &name = r["name"_L1], &istatName = r["istat_name"_L1];
        const QString &first = r["first_day"_L1], &last = r["last_day"_L1];
        const QString key = wholeNameKey(r, name);
        if (!isCode(code) || stateCodes.contains(code) || days.contains(code))
            r.refuse(QStringLiteral("not a state that the table of states lacks: ") + code);
        if (!tableStates.contains(code) && first.isEmpty())
            r.refuse(QStringLiteral("a state the municipality table lacks, without its first day: ") + code);
        if ((first.isEmpty() && last.isEmpty()) != r["source"_L1].trimmed().isEmpty())
            r.refuse(QStringLiteral("a first or last day without the act, or an act without the day"));
        const Span span{first.isEmpty() ? kAlways.from : dayOf(r, first), last.isEmpty() ? kAlways.to : dayOf(r, last)};
        if (span.from > span.to)
            r.refuse(QStringLiteral("a state that ends before it begins: ") + code);
        if (first.isEmpty() != r["preceded_by"_L1].trimmed().isEmpty())
            r.refuse(QStringLiteral("a first day without the states before it, or states before it without the day"));
        days[code] = {CodeSpan{span, QStringLiteral("EE"), name.trimmed(), r["followed_by"_L1].simplified(),
                               r["preceded_by"_L1].simplified()}};
        add(names, QStringLiteral("EE"), name, key, periodOf(code, span), false);
        if (!istatName.isEmpty())
            add(names, QStringLiteral("EE"), istatName, wholeNameKey(r, istatName), periodOf(code, span), false);
        former.insert(code);
    }
    for (const TableRow &row : table.rows)
        if (row.province == u"EE" && !days.contains(row.code))
            fail(QStringLiteral("the municipality table's state %1 (%2) has no name in %3")
                     .arg(row.code, row.name, path));
    // The states that continued one are states, of today or of before.
    for (const Line &r : lines)
        for (const QLatin1StringView column : {"followed_by"_L1, "preceded_by"_L1})
            for (const QString &other : r[column].split(u' ', Qt::SkipEmptyParts))
                if (!isCode(other) || (!stateCodes.contains(other) && !former.contains(other)))
                    r.refuse(column + QStringLiteral(" no state: ") + other);
    return former;
}

// Whether a key of the municipality table is a name of its code, or may be
// one cut: the table keeps the first 18 characters of a name, so a key that
// begins a name written with more of them.
bool namesCode(const Names &names, const QString &key, const QString &code)
{
    for (auto it = names.lowerBound({key, QString()}); it != names.cend() && it.key().first.startsWith(key); ++it)
        for (const Period &p : it->periods)
            if (p.code == code && (it.key().first == key || p.shown.size() > zp::kTableKeyLength))
                return true;
    return false;
}

// The keys of the municipality table's states written out (GRAN BRETAGNA
// for its GRANBRETAGNA, REP. CECA for REPCECA), so that a message never
// shows a key and the first letters of every key are a state's: each a key
// the table holds for that code, found whole only, as the table's key was.
// The build stops at a key of a state that is no name of its code, nor one
// cut, and has no name here.
void fileStateKeys(const QString &path, const Table &table, const CodeDays &days, Names &names)
{
    QSet<std::pair<QString, QString>> keys; // (key, code) of the table's states
    for (const TableRow &row : table.rows)
        if (const std::optional<QString> key = keyOf(row.name); key && row.province == u"EE")
            keys.insert({*key, row.code});
    for (const Line &r : readTable(path, {QStringLiteral("code"), QStringLiteral("name")})) {
        const QString &code = r["code"_L1], &name = r["name"_L1];
        const QString key = wholeNameKey(r, name);
        if (!keys.contains({key, code}))
            r.refuse(QStringLiteral("not a key of the municipality table's state ") + code + QStringLiteral(": ")
                     + key);
        add(names, QStringLiteral("EE"), name, key, periodOf(code, stateDays(days, code)), false);
    }
    for (const auto &[key, code] : std::as_const(keys))
        if (!namesCode(names, key, code))
            fail(QStringLiteral("the municipality table's state %1 (%2) has no name in %3").arg(code, key, path));
}

QStringList keysWithoutLinks(const QString &name);
bool isLinkingWord(const QString &word);

// A place's name without the words that link and those that say what kind
// of place it is (Isola, Atollo, Dominio), as a key: "Isola della Riunione"
// is RIUNIONE, "Isole Reunion" REUNION.
QString spellingCore(const QString &name)
{
    static const QSet<QString> kinds{QStringLiteral("ISOLA"),      QStringLiteral("ISOLE"),
                                     QStringLiteral("ATOLLO"),     QStringLiteral("DOMINIO"),
                                     QStringLiteral("ARCIPELAGO"), QStringLiteral("TERRITORIO"),
                                     QStringLiteral("TERRITORI")};
    static const QRegularExpression wordEnd(QStringLiteral("[ ,-]+|(?<=')"));
    QString core;
    for (const QString &word : name.split(wordEnd, Qt::SkipEmptyParts)) {
        const QString key = zp::municipalityNameKey(word);
        if (!isLinkingWord(word) && !kinds.contains(key))
            core += key;
    }
    return core;
}

// Whether two such names are spellings of one: the same consonants in the
// same order, and at most two letters apart, vowels written otherwise or
// left out (Riunione and Reunion; Guyana and Guayana), not Anguilla and
// Angola.
bool sameSpelling(const QString &a, const QString &b)
{
    const auto consonants = [](const QString &key) {
        QString out;
        for (const QChar c : key)
            if (!QStringLiteral("AEIOUY").contains(c) && (out.isEmpty() || out.back() != c))
                out += c;
        return out;
    };
    if (a.isEmpty() || consonants(a) != consonants(b))
        return false;
    // Letters apart: the edit distance.
    QList<qsizetype> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()] <= 2;
}

QString initialsOf(const QString &name);

// A linking word of an Italian name, or of an English one (of, the, and).
bool linksWords(const QString &word)
{
    const QString lower = word.toLower();
    return isLinkingWord(word) || lower == u"of" || lower == u"the" || lower == u"and";
}

// The forms a name of a table of states is written in, as a whole name:
// without what it holds in brackets, and where it carries a comma, the
// part before it ("Korea" of "Korea, Republic of"), the name turned round
// where the part after ends in a linking word ("Republic of Korea"), and
// that part alone where the part before is its initials ("Union of Soviet
// Socialist Republics" of "USSR, Union of Soviet Socialist Republics"; not
// "Province of China" of "Taiwan, Province of China").
QStringList writtenForms(QString name)
{
    static const QRegularExpression brackets(QStringLiteral("\\([^)]*\\)"));
    name = name.remove(brackets).simplified();
    const QStringList parts = name.split(u',');
    if (parts.size() == 1)
        return {name};
    const QString first = parts[0].trimmed(), rest = parts.mid(1).join(u',').trimmed();
    QStringList forms{first};
    if (parts.size() != 2 || rest.isEmpty())
        return forms;
    const QString last = rest.section(u' ', -1);
    if (last.endsWith(u'\'') || linksWords(last))
        forms << rest + (last.endsWith(u'\'') ? QString() : QStringLiteral(" ")) + first;
    else if (first == initialsOf(rest))
        forms << rest;
    return forms;
}

// The initials of a name of two words or more, its linking words left out
// ("United States of America": USA); empty for a name of one word.
QString initialsOf(const QString &name)
{
    static const QRegularExpression wordEnd(QStringLiteral("[ -]+|(?<=')"));
    QString initials;
    int words = 0;
    for (const QString &word : name.split(wordEnd, Qt::SkipEmptyParts)) {
        if (linksWords(word))
            continue;
        const QString key = zp::municipalityNameKey(word);
        if (key.isEmpty())
            continue;
        initials += key.front();
        ++words;
    }
    return words > 1 ? initials : QString();
}

// Every key a state's name is filed under.
QSet<QString> stateKeys(const Names &names)
{
    QSet<QString> keys;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.key().second == u"EE")
            keys.insert(it.key().first);
    return keys;
}

// Whose a name of the ISO tables or the locales is: a state's code, or a
// place the table of states lists without a code, by its name there.
struct Owner {
    QString code, place;

    bool operator==(const Owner &) const = default;
};
size_t qHash(const Owner &o, size_t seed = 0)
{
    return qHashMulti(seed, o.code, o.place);
}

// The names of states and territories in the ISO tables (ISO 3166-1 and
// ISO 3166-3, in English and in Italian) and in the locales (Deutschland,
// Schweiz, Éire), from the data folder's file of them, each for the state
// its ISO alpha-3 code is: the state of the register's table of states of
// that code, or the state of before or territory of the data folder's list
// of them; a name of a place the table of states lists without a code
// (Anguilla) is given for that place. A code of the tables is a name where
// it spells the initials of one of the state's English names, the short
// ones the codes are made from (not its full name: AR is not the Argentine
// Republic), and of no other state's (US, of United States; not SA, of
// Saudi Arabia and of South Africa). None takes an answer a name of the
// register gives: a name already filed for a state is left out, whichever
// state it names, and so is a name of a place without a code; a name of two
// states is filed for both, so that it names both. Each stands on its
// state's days, is found whole only and is never offered for its first
// letters. Gives the names for the places without a code, by the table's
// name of the place.
QHash<QString, QStringList> fileOtherStateNames(const QString &path, const QString &statesPath,
                                                const QString &formerPath, const CodeDays &days, Names &names)
{
    QHash<QString, Owner> owners; // alpha-3 -> its state or place
    for (const Line &r : readTable(statesPath,
                                   {QStringLiteral("denominazione"), QStringLiteral("codat"),
                                    QStringLiteral("codiso3166_1_alpha3"), QStringLiteral("tipo")})) {
        const QString alpha3 = r["codiso3166_1_alpha3"_L1].trimmed(), &code = r["codat"_L1];
        const QString type = r["tipo"_L1].trimmed();
        if (alpha3.isEmpty() || (code.isEmpty() && (type.isEmpty() || type == u"STATO")))
            continue; // Italy, or no place
        owners.insert(alpha3, code.isEmpty() ? Owner{{}, r["denominazione"_L1].trimmed()} : Owner{code, {}});
    }
    for (const Line &r : readTable(formerPath, {QStringLiteral("code"), QStringLiteral("iso_alpha3")})) {
        const QString &alpha3 = r["iso_alpha3"_L1];
        if (alpha3.isEmpty())
            continue;
        if (!matches("[A-Z]{3}", alpha3))
            r.refuse(QStringLiteral("not an ISO alpha-3 code: ") + alpha3);
        if (owners.contains(alpha3) && !owners.value(alpha3).code.isEmpty())
            r.refuse(QStringLiteral("an ISO code that the table of states gives a state: ") + alpha3);
        owners.insert(alpha3, Owner{r["code"_L1], {}});
    }
    // A place listed without a code whose name the build has filed for one
    // state, with a code given elsewhere, is that state.
    for (Owner &o : owners) {
        const auto filed = o.place.isEmpty()
            ? names.cend()
            : names.constFind({keyOf(o.place, true).value_or(QString()), QStringLiteral("EE")});
        QSet<QString> codes;
        if (filed != names.cend())
            for (const Period &p : filed->periods)
                codes.insert(p.code);
        if (codes.size() == 1)
            o = Owner{*codes.cbegin(), {}};
    }
    QMap<QString, QHash<Owner, QString>> forms; // key -> owner -> name as written
    QList<std::pair<Owner, QString>> codes;     // the tables' codes, each with its state
    QHash<QString, QSet<Owner>> initials;       // of every short English name
    for (const Line &r : readTable(
             path,
             {QStringLiteral("alpha3"), QStringLiteral("field"), QStringLiteral("language"), QStringLiteral("name")})) {
        checkName(r, r["name"_L1], true);
        const auto owner = owners.constFind(r["alpha3"_L1]);
        if (owner == owners.cend())
            continue; // no state of the register's tables
        const QString &field = r["field"_L1];
        if (field == u"alpha_2" || field == u"alpha_3") {
            codes.append({*owner, r["name"_L1]});
            continue;
        }
        for (const QString &form : writtenForms(r["name"_L1])) {
            if (const std::optional<QString> key = keyOf(form))
                forms[*key].insert(*owner, form);
            if (r["language"_L1] == u"en" && (field == u"name" || field == u"common_name"))
                initials[initialsOf(form)].insert(*owner);
        }
    }
    // A key already a state's, and a key of a place without a code.
    QSet<QString> taken = stateKeys(names);
    for (const Owner &o : std::as_const(owners))
        if (!o.place.isEmpty())
            for (const QString &k : QStringList{keyOf(o.place, true).value_or(QString())} + keysWithoutLinks(o.place))
                taken.insert(k);
    // Letters that begin a name of another state are left to stand for its
    // first letters ("CR" for Croazia, not Costa Rica's initials).
    const auto beginsAnother = [&names](const QString &key, const Owner &owner) {
        for (auto it = names.lowerBound({key, QString()}); it != names.cend() && it.key().first.startsWith(key); ++it)
            if (it.key().second == u"EE")
                for (const Period &p : it->periods)
                    if (p.code != owner.code)
                        return true;
        return false;
    };
    for (const auto &[owner, code] : std::as_const(codes))
        if (initials.value(code) == QSet<Owner>{owner} && !beginsAnother(code, owner))
            forms[code].insert(owner, code);
    QHash<QString, QStringList> ofPlaces;
    for (auto it = forms.cbegin(); it != forms.cend(); ++it) {
        if (taken.contains(it.key()))
            continue;
        const QList<Owner> of = it->keys();
        const bool places = std::any_of(of.begin(), of.end(), [](const Owner &o) { return !o.place.isEmpty(); });
        if (places) {
            if (of.size() == 1) // a name of two places, or of a place and a state, names neither
                ofPlaces[of.front().place] << it->value(of.front());
            continue;
        }
        for (auto o = it->cbegin(); o != it->cend(); ++o) {
            Period period = periodOf(o.key().code, stateDays(days, o.key().code));
            period.otherForm = true;
            add(names, QStringLiteral("EE"), o.value(), it.key(), period, false);
        }
    }
    return ofPlaces;
}

// A state's name that ends in a point of the compass after a word, as the
// register writes it (Germania Est, Germania Ovest), is also written with
// the adjective (Germania Orientale, Germania Occidentale), and the other
// way round (Timor Orientale, Timor Est), where no state has that name:
// found whole only, as another table's name.
void fileCompassForms(Names &names)
{
    static const QList<std::pair<QString, QString>> compass{{QStringLiteral("EST"), QStringLiteral("ORIENTALE")},
                                                            {QStringLiteral("OVEST"), QStringLiteral("OCCIDENTALE")},
                                                            {QStringLiteral("NORD"), QStringLiteral("SETTENTRIONALE")},
                                                            {QStringLiteral("SUD"), QStringLiteral("MERIDIONALE")}};
    QList<std::tuple<QString, QString, Period>> more; // (name, key, period)
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.key().second != u"EE")
            continue;
        for (const Period &p : it->periods) {
            const qsizetype blank = p.shown.lastIndexOf(u' ');
            if (blank < 0 || p.tableKey || isLinkingWord(p.shown.left(blank).section(u' ', -1)))
                continue;
            const QString last = zp::municipalityNameKey(p.shown.mid(blank + 1));
            for (const auto &[point, adjective] : compass)
                for (const auto &[from, to] : {std::pair(point, adjective), std::pair(adjective, point)})
                    if (last == from) {
                        const bool capitals = p.shown.back().isUpper();
                        const QString name =
                            p.shown.left(blank + 1) + (capitals ? to : to.left(1) + to.mid(1).toLower());
                        if (const std::optional<QString> key = keyOf(name))
                            more.append({name, *key, p});
                    }
        }
    }
    const QSet<QString> taken = stateKeys(names);
    for (auto [name, key, period] : std::as_const(more)) {
        if (taken.contains(key))
            continue;
        period.otherForm = true;
        add(names, QStringLiteral("EE"), name, key, period, false);
    }
}

// A place the register's table of states lists without a code (Curaçao),
// by its name and by that name without its linking words, with the code
// that stands for it in a tax code that the data folder gives (empty where
// none does): (key, name as written, code). Every such place of the table
// (a row with a type: "NON ATTRIBUIBILE" has none) is listed in the data
// folder, but for one whose name is already a state's with a code (Isola di
// Man), and every place listed is such a place: a territory, or another
// place (Gerusalemme), not Italy.
// Where the place was part of another state or territory up to a day
// (Curaçao, of the Antille Olandesi to 9 October 2010), `before` names it
// as a state's name with a code, whose code stood for the place up to
// `until`.
struct WithoutCodeRow {
    QString key, name, code, before, beforeCode;
    int until = 0;
};
using WithoutCode = QList<WithoutCodeRow>;
WithoutCode statesWithoutCode(const QString &statesPath, const QString &path, const AgencyCodes &agency,
                              const Names &names, const CodeDays &days, const QHash<QString, QStringList> &otherNames)
{
    QHash<QString, const Line *> listed;
    const QList<Line> lines = readTable(
        path, {QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("before"), QStringLiteral("until")});
    QHash<const Line *, std::pair<QString, int>> earlier; // row -> (code before, its last day)
    for (const Line &r : lines) {
        checkName(r, r["name"_L1], true);
        const QString &code = r["code"_L1];
        if (!code.isEmpty() && (!isCode(code) || !days.contains(code)))
            r.refuse(QStringLiteral("not a state's code: ") + code);
        const QString &before = r["before"_L1], &until = r["until"_L1];
        if (before.isEmpty() != until.isEmpty())
            r.refuse(QStringLiteral("a state before without its last day, or a last day without a state"));
        if (!before.isEmpty()) {
            const std::optional<QString> key = keyOf(before);
            const auto it = key ? names.constFind({*key, QStringLiteral("EE")}) : names.cend();
            QSet<QString> codes;
            if (it != names.cend())
                for (const Period &p : it->periods)
                    codes.insert(p.code);
            if (codes.size() != 1)
                r.refuse(QStringLiteral("not the name of one state with a code: ") + before);
            earlier.insert(&r, {*codes.cbegin(), dayOf(r, until)});
        }
        listed.insert(r["name"_L1].trimmed(), &r);
    }
    QMap<QString, WithoutCodeRow> filed; // by key
    for (const Line &r :
         readTable(statesPath, {QStringLiteral("denominazione"), QStringLiteral("codat"), QStringLiteral("tipo")})) {
        const QString name = r["denominazione"_L1].trimmed();
        // The one state without a code is Italy, whose places are its
        // municipalities; a row without a type is no place.
        if (!r["codat"_L1].isEmpty() || r["tipo"_L1].trimmed().isEmpty() || r["tipo"_L1].trimmed() == u"STATO"
            || !agency.codeOf(name, QStringLiteral("EE")).isEmpty())
            continue;
        checkName(r, name, true);
        const std::optional<QString> key = keyOf(name, true);
        if (!key)
            r.refuse(QStringLiteral("a name with letters that no key holds: ") + name);
        const auto already = names.constFind({*key, QStringLiteral("EE")});
        const Line *row = listed.take(name);
        if (already != names.cend()) {
            if (row)
                row->refuse(QStringLiteral("a place whose name is a state's with a code: ") + name);
            continue;
        }
        if (!row)
            r.refuse(QStringLiteral("a place without a code that ") + path + QStringLiteral(" does not list: ") + name);
        const auto [beforeCode, until] = earlier.value(row);
        QStringList keys = QStringList{*key} + keysWithoutLinks(name);
        for (const QString &other : otherNames.value(name))
            keys << keyOf(other).value_or(QString()) << keysWithoutLinks(other);
        for (const QString &k : std::as_const(keys))
            if (!k.isEmpty() && !names.contains({k, QStringLiteral("EE")}) && !filed.contains(k))
                filed.insert(k, {k, name, (*row)["code"_L1], (*row)["before"_L1], beforeCode, until});
    }
    if (!listed.isEmpty())
        listed.begin().value()->refuse(QStringLiteral("not a place the table of states lists without a code"));
    // A place that any spelling of a state's name with a code names has
    // that code: it is no place without one.
    QHash<QString, QString> coded; // spelling core -> a name of a state with a code
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.key().second == u"EE")
            for (const Period &p : it->periods)
                coded.insert(spellingCore(p.shown), p.shown);
    for (const Line &r : lines) {
        const QString core = spellingCore(r["name"_L1]);
        for (auto it = coded.cbegin(); it != coded.cend(); ++it)
            if (sameSpelling(core, it.key()))
                r.refuse(QStringLiteral("a place the table codes as ") + *it + QStringLiteral(": ") + r["name"_L1]);
    }
    return WithoutCode(filed.cbegin(), filed.cend());
}

// The names of the municipality table that are no name of their code, nor
// the beginning of one (the table stores long names cut): a misspelt key
// (GAVOL, Gavoi's), a state's name of before (GERMANIAOVEST). Each stands
// for its code on the code's days, under the table's province.
void fileTableNames(const Table &table, Names &names, CodeDays &days)
{
    QHash<QString, QSet<QString>> keysOfCode;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        for (const Period &p : it->periods)
            keysOfCode[p.code].insert(it.key().first);
    for (const TableRow &row : table.rows) {
        const std::optional<QString> key = keyOf(row.name);
        if (!key)
            continue;
        const QSet<QString> &own = keysOfCode[row.code];
        if (std::any_of(own.begin(), own.end(), [&key](const QString &k) { return k.startsWith(*key); }))
            continue;
        if (!days.contains(row.code))
            fail(
                QStringLiteral("the municipality table's code %1 (%2) is not in the register").arg(row.code, row.name));
        Period period = periodOf(row.code, {});
        period.tableKey = true;
        for (const CodeSpan &d : days.value(row.code)) {
            period.span = d.span;
            add(names, row.province, *key, *key, period);
        }
    }
}

// The table's postal code and prefix for a code, or for another code of the
// same ISTAT number (the first in order of codes), or for a code that bore
// the code's name of today under the same province and ended before it began
// (Bellagio, M335 since 2014, A744 before); none where there is none.
Place placeOfCode(const QString &code, const Table &table, const Municipalities &m, const CodeDays &days)
{
    if (zp::isNoCode(code.toStdString()))
        return Place{}; // no code, so no place of its own
    if (table.places.contains(code))
        return table.places.value(code);
    QStringList others;
    for (const QString &istat : m.istatOfCode.value(code))
        for (const QString &other : m.codesOfIstat.value(istat))
            others << other;
    others.sort();
    for (const QString &other : others)
        if (table.places.contains(other))
            return table.places.value(other);
    const QList<CodeSpan> spans = days.value(code);
    if (spans.isEmpty())
        return Place{};
    const CodeSpan &latest = *std::max_element(
        spans.begin(), spans.end(), [](const CodeSpan &a, const CodeSpan &b) { return a.span.to < b.span.to; });
    const int begun = std::min_element(spans.begin(), spans.end(), [](const CodeSpan &a, const CodeSpan &b) {
                          return a.span.from < b.span.from;
                      })->span.from;
    for (const TableRow &row : table.rows) {
        if (row.province != latest.province || std::optional<QString>(row.name) != keyOf(latest.name))
            continue;
        const QList<CodeSpan> before = days.value(row.code);
        if (!before.isEmpty()
            && std::all_of(before.begin(), before.end(), [begun](const CodeSpan &d) { return d.span.to < begun; }))
            return table.places.value(row.code);
    }
    return Place{};
}

// A state's name that another name of the same state continues by whole
// words is a short one (Isole Vergini, of Isole Vergini Americane): typed,
// it may mean a state whose name continues it too. A name the table of
// states gives a state is its name of today, whole (Samoa, Germania).
void markShortStateNames(Names &names, const QSet<QString> &statesKeys)
{
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (it.key().second != u"EE" || statesKeys.contains(it.key().first))
            continue;
        const QString &key = it.key().first;
        for (Period &p : it->periods)
            for (auto longer = std::next(it); longer != names.end() && longer.key().first.startsWith(key); ++longer)
                if (longer.key().second == u"EE" && (wordEndsOf(longer->shown) >> key.size() & 1u)
                    && std::any_of(longer->periods.begin(), longer->periods.end(),
                                   [&p](const Period &q) { return q.code == p.code && !q.otherForm; }))
                    p.shortened = true;
    }
}

// The words that link two words of a municipality's name: the prepositions,
// simple and joined with an article, elided or in their older forms, and
// the conjunction. People leave them out (Reggio Emilia for Reggio
// nell'Emilia).
bool isLinkingWord(const QString &word)
{
    static const QSet<QString> linking = [] {
        QSet<QString> words{QStringLiteral("e"),   QStringLiteral("ed"),  QStringLiteral("ad"),  QStringLiteral("de"),
                            QStringLiteral("de'"), QStringLiteral("ne'"), QStringLiteral("co'"), QStringLiteral("pe'"),
                            QStringLiteral("pel"), QStringLiteral("tra"), QStringLiteral("fra"), QStringLiteral("per")};
        // di, a, da, in, su, con, each alone and joined with an article.
        const QStringList articles{QStringLiteral("l"),   QStringLiteral("llo"), QStringLiteral("lla"),
                                   QStringLiteral("ll'"), QStringLiteral("i"),   QStringLiteral("gli"),
                                   QStringLiteral("lle")};
        for (const QString &stem : {QStringLiteral("de"), QStringLiteral("a"), QStringLiteral("da"),
                                    QStringLiteral("ne"), QStringLiteral("su")})
            for (const QString &article : articles)
                words << stem + article;
        words << QStringLiteral("di") << QStringLiteral("d'") << QStringLiteral("a") << QStringLiteral("da")
              << QStringLiteral("in") << QStringLiteral("su") << QStringLiteral("con") << QStringLiteral("col")
              << QStringLiteral("coi");
        return words;
    }();
    return linking.contains(word.toLower());
}

// The keys of a name with one or more of the words that link two of its
// words left out ("Trinità d'Agultu e Vignola": TRINITAAGULTUEVIGNOLA,
// TRINITADAGULTUVIGNOLA, TRINITAAGULTUVIGNOLA); none for a name without.
// Its words end at a blank or a hyphen, or after an elided one's apostrophe.
QStringList keysWithoutLinks(const QString &name)
{
    QStringList words;
    QString word;
    for (const QChar c : name) {
        if (c == u' ' || c == u'-') {
            if (!word.isEmpty())
                words << word;
            word.clear();
            continue;
        }
        word += c;
        if (c == u'\'' && word.size() > 1) { // an elided word: d', dell', sull'
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    QList<qsizetype> linking;
    for (qsizetype i = 1; i + 1 < words.size(); ++i)
        if (isLinkingWord(words[i]))
            linking << i;
    QStringList keys;
    if (linking.size() > 8)
        fail(QStringLiteral("more linking words than are left out in a name: ") + name);
    for (quint32 leftOut = 1; leftOut < (1u << linking.size()); ++leftOut) {
        QString kept;
        for (qsizetype i = 0; i < words.size(); ++i)
            if (const qsizetype at = linking.indexOf(i); at < 0 || !(leftOut >> at & 1u))
                kept += words[i] + u' ';
        if (const std::optional<QString> key = keyOf(kept); key && !keys.contains(*key))
            keys << *key;
    }
    return keys;
}

QString quoted(const QString &s)
{
    return u'"' + s + u'"';
}

// The one block of text the tables point into by offsets, so that they hold
// no pointer for the loader to relocate: each text once, ending in a NUL.
class TextBlock
{
public:
    qsizetype at(const QString &text)
    {
        if (const auto it = at_.constFind(text); it != at_.cend())
            return *it;
        const qsizetype offset = size_;
        at_.insert(text, offset);
        size_ += text.toUtf8().size() + 1;
        source_ += QStringLiteral("    \"") + text + QStringLiteral("\\0\"\n");
        return offset;
    }
    const QString &source() const { return source_; }

private:
    QHash<QString, qsizetype> at_;
    qsizetype size_ = 0;
    QString source_; // adjacent literals, one a text
};

// The rows of kNames, kPeriods and kWithoutLinks.
struct NameRows {
    QString names, periods, withoutLinks;
};

// The rows of kNames and kPeriods: each name with its periods, oldest first;
// and of kWithoutLinks, the keys of each municipality's name of a period
// with linking words left out, under the province its name is filed under,
// by key and province.
NameRows nameAndPeriodRows(const Names &names, const Table &table, const Municipalities &m, const CodeDays &days,
                           TextBlock &text)
{
    // Where each code's periods stand in kCodeDays (codeDayRows): the first
    // and how many, so that a name's period finds them without a search.
    QHash<QString, std::pair<qsizetype, qsizetype>> codeDays;
    qsizetype codeDaysAt = 0;
    for (auto it = days.cbegin(); it != days.cend(); codeDaysAt += it->size(), ++it)
        codeDays.insert(it.key(), {codeDaysAt, it->size()});
    QString nameRows, periodRows;
    QMap<std::tuple<QString, QString, qsizetype>, bool> withoutLinks; // (key, province, period)
    qsizetype periods = 0;
    QHash<QString, Place> places;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        QList<Period> held = it->periods;
        std::sort(held.begin(), held.end(), [](const Period &a, const Period &b) {
            return std::tuple(a.span.from, a.span.to, a.code) < std::tuple(b.span.from, b.span.to, b.code);
        });
        nameRows += QStringLiteral("    {%1, %2, %3, %4, %5, %6},\n")
                        .arg(text.at(it.key().first))
                        .arg(text.at(it->shown))
                        .arg(periods)
                        .arg(held.size())
                        .arg(it.key().first.size())
                        .arg(quoted(it.key().second));
        for (const Period &p : held) {
            if (!places.contains(p.code))
                places.insert(p.code, placeOfCode(p.code, table, m, days));
            const Place place = places.value(p.code);
            const auto [at, count] = codeDays.value(p.code);
            if (!p.tableKey)
                for (const QString &key : keysWithoutLinks(p.shown))
                    withoutLinks.insert({key, it.key().second, periods}, true);
            periodRows += QStringLiteral("    {%1, %2, %3, %4, %5, %6ull, %7, %8, %9, %10, %11, %12, %13, %14},\n")
                              .arg(quoted(p.code), quoted(place.postal), quoted(place.prefix))
                              .arg(p.span.from)
                              .arg(p.span.to)
                              .arg(p.wordEnds)
                              .arg(text.at(p.shown))
                              .arg(p.second ? QStringLiteral("true") : QStringLiteral("false"))
                              .arg(p.tableKey ? QStringLiteral("true") : QStringLiteral("false"))
                              .arg(at)
                              .arg(count)
                              .arg(p.shortened ? QStringLiteral("true") : QStringLiteral("false"))
                              .arg(p.writtenOut ? QStringLiteral("true") : QStringLiteral("false"))
                              .arg(p.otherForm ? QStringLiteral("true") : QStringLiteral("false"));
            ++periods;
        }
    }
    QString linkRows;
    for (auto it = withoutLinks.cbegin(); it != withoutLinks.cend(); ++it) {
        const auto &[key, province, period] = it.key();
        linkRows += QStringLiteral("    {%1, %2, %3, %4},\n")
                        .arg(text.at(key))
                        .arg(key.size())
                        .arg(quoted(province))
                        .arg(period);
    }
    return {nameRows, periodRows, linkRows};
}

// The rows of kCodeDays: each code's periods under any name, oldest first,
// with the province the municipality table gives the code, and its
// municipality's days and provinces through every code it bore.
QString codeDayRows(const CodeDays &days, const QHash<QString, Lineage> &lineage, const Table &table, TextBlock &text)
{
    QString rows;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        QList<CodeSpan> spans = *it;
        std::sort(spans.begin(), spans.end(), [](const CodeSpan &a, const CodeSpan &b) {
            return std::tuple(a.span.from, a.span.to, a.name) < std::tuple(b.span.from, b.span.to, b.name);
        });
        Lineage own = lineage.value(it.key());
        if (own.provinces.isEmpty()) { // a state, which no register row holds
            own.days = {spans.front().span.from, spans.front().span.to};
            for (const CodeSpan &s : spans) {
                own.days.to = std::max(own.days.to, s.span.to);
                if (!own.provinces.contains(s.province))
                    own.provinces << s.province;
            }
        }
        const qsizetype provinces = text.at(own.provinces.join(u' '));
        const qsizetype codes = text.at(own.sameLand.size() > 1 ? own.sameLand.join(u' ') : QString());
        const QString landProvince = own.landLeftOn != 0 ? own.lastProvince : QString();
        for (const CodeSpan &s : spans)
            rows += QStringLiteral("    {%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15},\n")
                        .arg(quoted(it.key()), quoted(s.province))
                        .arg(s.span.from)
                        .arg(s.span.to)
                        .arg(text.at(s.name))
                        .arg(text.at(keyOf(s.name).value_or(QString())))
                        .arg(quoted(table.provinces.value(it.key())))
                        .arg(own.days.from)
                        .arg(own.days.to)
                        .arg(provinces)
                        .arg(codes)
                        .arg(own.landLeftOn)
                        .arg(quoted(landProvince))
                        .arg(text.at(s.followedBy))
                        .arg(text.at(s.precededBy));
    }
    return rows;
}

// The rows of kWithoutCode.
QString withoutCodeRows(const WithoutCode &places, TextBlock &text)
{
    QString rows;
    for (const WithoutCodeRow &p : places)
        rows += QStringLiteral("    {%1, %2, %3, %4, %5, %6, %7},\n")
                    .arg(text.at(p.key))
                    .arg(p.key.size())
                    .arg(text.at(p.name))
                    .arg(quoted(p.code))
                    .arg(text.at(p.before))
                    .arg(quoted(p.beforeCode))
                    .arg(p.until);
    return rows;
}

// The rows of kAgencyCodes.
QString agencyCodeRows(const QMap<QString, QString> &codes)
{
    QString rows;
    for (auto it = codes.cbegin(); it != codes.cend(); ++it)
        rows += QStringLiteral("    {%1, %2},\n").arg(quoted(it.key()), quoted(it.value()));
    return rows;
}

// Every province a municipality (or a state) stood under, by the register
// or by the municipality table, in order: "AG AL AN ...".
QString provinceList(const CodeDays &days, const Table &table)
{
    QSet<QString> all(table.provinces.cbegin(), table.provinces.cend());
    for (const QList<CodeSpan> &spans : days)
        for (const CodeSpan &s : spans)
            all.insert(s.province);
    QStringList sorted(all.cbegin(), all.cend());
    sorted.sort();
    return sorted.join(u' ');
}

void writeSource(const QString &path, const QString &text, const NameRows &nameRows, const QString &days,
                 const QString &provinces, const QString &withoutCode, const QString &agencyCodes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        fail(path + QStringLiteral(": cannot be written"));
    out.write(
        QStringLiteral("// Generated from the data folder at build time; do not edit.\n"
                       "#include \"municipalities/register.h\"\n\n#include <array>\n\n"
                       "namespace zp {\n\n"
                       "constinit const char kRegisterText[] =\n%1    \"\";\n\n"
                       "constinit const char kRegisterProvinces[] = \"%5\";\n\n"
                       "namespace {\n\n"
                       "constexpr RegisterName kNames[] = {\n%2};\n\n"
                       "constexpr RegisterPeriod kPeriods[] = {\n%3};\n\n"
                       "constexpr RegisterCodeDays kCodeDays[] = {\n%4};\n\n"
                       "constexpr RegisterNameWithoutLinks kWithoutLinks[] = {\n%6};\n\n"
                       "constexpr RegisterStateWithoutCode kWithoutCode[] = {\n%7};\n\n"
                       "constexpr std::array<RegisterAgencyCode, %9> kAgencyCodes{{\n%8}};\n\n"
                       "} // namespace\n\n"
                       "constinit const std::span<const RegisterName> kRegisterNames{kNames};\n"
                       "constinit const std::span<const RegisterPeriod> kRegisterPeriods{kPeriods};\n"
                       "constinit const std::span<const RegisterCodeDays> kRegisterCodeDays{kCodeDays};\n"
                       "constinit const std::span<const RegisterNameWithoutLinks> "
                       "kRegisterNamesWithoutLinks{kWithoutLinks};\n"
                       "constinit const std::span<const RegisterStateWithoutCode> "
                       "kRegisterStatesWithoutCode{kWithoutCode};\n"
                       "constinit const std::span<const RegisterAgencyCode> kRegisterAgencyCodes{kAgencyCodes};\n\n"
                       "} // namespace zp\n")
            .arg(text, nameRows.names, nameRows.periods, days, provinces, nameRows.withoutLinks, withoutCode,
                 agencyCodes, QString::number(agencyCodes.count(u'\n')))
            .toUtf8());
    if (!out.commit())
        fail(path + QStringLiteral(": cannot be written"));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 11) {
        std::fprintf(stderr,
                     "usage: zp_makeregister TABLE REGISTER STATES STATENAMES FORMERSTATES STATEKEYS "
                     "WITHOUTCODE AGENCYCODES OTHERNAMES OUT\n");
        return 2;
    }
    const auto arg = [argv](int i) { return QString::fromLocal8Bit(argv[i]); };
    const Table table = readMunicipalityTable(arg(1));
    const AgencyCodes agency(arg(8));
    const Municipalities municipalities = readMunicipalities(arg(2), agency);
    Names names;
    CodeDays days = municipalities.codeDays;
    fileMunicipalityNames(municipalities, table, names);
    const auto states = fileStates(arg(3), agency, names, days);
    const QSet<QString> formerStates = fileFormerStates(arg(5), table, states.first, names, days);
    fileStateNames(arg(4), states, formerStates, days, names);
    fileStateKeys(arg(6), table, days, names);
    fileTableNames(table, names, days);
    const QHash<QString, QStringList> placeNames = fileOtherStateNames(arg(9), arg(3), arg(5), days, names);
    fileCompassForms(names);
    fileWrittenOutLinks(names);
    markShortStateNames(names, states.second);
    const WithoutCode withoutCode = statesWithoutCode(arg(3), arg(7), agency, names, days, placeNames);
    agency.checkAllUsed();
    TextBlock text;
    const NameRows nameRows = nameAndPeriodRows(names, table, municipalities, days, text);
    const QString codeDays = codeDayRows(days, lineages(municipalities), table, text);
    writeSource(arg(10), text.source(), nameRows, codeDays, provinceList(days, table),
                withoutCodeRows(withoutCode, text), agencyCodeRows(municipalities.agencyCodes));
    return 0;
}
