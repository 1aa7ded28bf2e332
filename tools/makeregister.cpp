// Build step: writes the C++ source of the register's names from the data
// folder. Every name the national register has given a municipality (the
// Italian one and the second language's, today's and past ones) becomes a
// whole-name key by the program's own rule, under the province of its period
// and under the municipality's province of today, with each period of the
// register in which it stood for a code, as the register has it; every
// foreign state of today under "EE" by its names and by the common names the
// data folder lists for some. The postal code and the prefix are the
// municipality table's for the same code, or for a code the register gives
// the same ISTAT number. A cell that cannot be written safely stops the
// build, naming the file and the line.
#include "municipalities/key/namekey.h"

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
#include <optional>
#include <tuple>
#include <utility>

namespace {

struct Span {
    int from = 0, to = 0; // yyyymmdd, both included

    bool operator==(const Span &) const = default;
};

struct Period {
    QString code;
    Span span;

    bool operator==(const Period &) const = default;
};

// (province, key) -> the periods of that name, as the register has them
using Names = QMap<std::pair<QString, QString>, QList<Period>>;

struct Place {
    QString postal, prefix;
};

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "zp_makeregister: %s\n", what.toLocal8Bit().constData());
    std::exit(1);
}

// One data line of a tab-separated file: the cells `columns` asked for, in
// that order, and where the line stands, for a message that names it.
struct Line {
    QStringList cells;
    QString where; // "file:line"

    const QString &operator[](qsizetype i) const { return cells[i]; }
    [[noreturn]] void refuse(const QString &why) const { fail(where + QStringLiteral(": ") + why); }
};

// The data lines of a tab-separated file; the header line names the columns
// that `columns` asks for, which are read by name.
QList<Line> readTable(const QString &path, const QStringList &columns)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(path + QStringLiteral(": cannot be read"));
    const QStringList lines = QString::fromUtf8(f.readAll()).remove(u'\r').split(u'\n');
    if (lines.isEmpty() || lines.first().isEmpty())
        fail(path + QStringLiteral(": empty"));
    const QStringList header = lines.first().split(u'\t');
    QList<int> at;
    for (const QString &c : columns) {
        at << header.indexOf(c);
        if (at.last() < 0)
            fail(path + QStringLiteral(": no column ") + c);
    }
    QList<Line> out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QStringList cells = lines[i].split(u'\t');
        Line line{{}, path + u':' + QString::number(i + 1)};
        for (const int c : at) {
            if (c >= cells.size())
                line.refuse(QStringLiteral("too few cells"));
            line.cells << cells[c];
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
    static const QRegularExpression re(QStringLiteral("^[A-Z][0-9]{3}$"));
    return re.match(s).hasMatch();
}

// A name is only folded into a key, but a quote, a backslash or a control
// character says the file is not what it should be.
void checkName(const Line &line, const QString &name)
{
    for (const QChar c : name)
        if (c == u'"' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            line.refuse(QStringLiteral("a quote, backslash or control character in the name ") + name);
}

// "1992-04-16" or "16/04/1992" as 19920416.
int dayOf(const Line &line, const QString &s)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression dmy(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    int y = 0, m = 0, d = 0;
    if (const auto i = iso.match(s); i.hasMatch())
        std::tie(y, m, d) = std::tuple(i.captured(1).toInt(), i.captured(2).toInt(), i.captured(3).toInt());
    else if (const auto e = dmy.match(s); e.hasMatch())
        std::tie(y, m, d) = std::tuple(e.captured(3).toInt(), e.captured(2).toInt(), e.captured(1).toInt());
    if (m < 1 || m > 12 || d < 1 || d > 31)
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
// held in plain capitals (a letter of another alphabet).
std::optional<QString> keyOf(const QString &name)
{
    static const QRegularExpression capitals(QStringLiteral("^[A-Z]+$"));
    QString key = zp::municipalityNameKey(name);
    if (!capitals.match(key).hasMatch())
        return std::nullopt;
    return key;
}

void add(Names &names, const QString &province, const QString &key, const Period &period)
{
    QList<Period> &periods = names[{province, key}];
    if (!periods.contains(period))
        periods.append(period);
}

QString quoted(const QString &s)
{
    return u'"' + s + u'"';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: zp_makeregister TABLE REGISTER STATES STATENAMES OUT\n");
        return 2;
    }
    const QString tablePath = QString::fromLocal8Bit(argv[1]), registerPath = QString::fromLocal8Bit(argv[2]),
                  statesPath = QString::fromLocal8Bit(argv[3]), stateNamesPath = QString::fromLocal8Bit(argv[4]),
                  outPath = QString::fromLocal8Bit(argv[5]);

    // The table's postal code and prefix of each code, from its first row.
    QHash<QString, Place> table;
    for (const Line &r :
         readTable(tablePath,
                   {QStringLiteral("cadastral_code"), QStringLiteral("postal_code"), QStringLiteral("phone_prefix")})) {
        if (!isCode(r[0]))
            r.refuse(QStringLiteral("not a cadastral code: ") + r[0]);
        if (!matches("[0-9]{5}|", r[1]) || !matches("0[0-9]{1,3}|", r[2]))
            r.refuse(QStringLiteral("not a postal code and prefix: ") + r[1] + u' ' + r[2]);
        if (!table.contains(r[0]))
            table.insert(r[0], Place{r[1], r[2]});
    }

    const QList<Line> municipalities =
        readTable(registerPath,
                  {QStringLiteral("cadastral_code"), QStringLiteral("name"), QStringLiteral("other_name"),
                   QStringLiteral("province"), QStringLiteral("valid_from"), QStringLiteral("valid_to"),
                   QStringLiteral("status"), QStringLiteral("istat_code")});
    QHash<QString, QString> todaysProvince;
    QMap<QString, QList<Span>> codeDays;
    QHash<QString, QSet<QString>> istatOfCode, codesOfIstat;
    Names names;
    for (const Line &r : municipalities) {
        if (r[0] == u"ND")
            continue; // a period whose code the register does not know
        if (!isCode(r[0]))
            r.refuse(QStringLiteral("not a cadastral code: ") + r[0]);
        if (!matches("[A-Z]{2}", r[3]))
            r.refuse(QStringLiteral("not a province of two capitals: ") + r[3]);
        if (!matches("[AC]", r[6]) || !matches("[0-9]{6}", r[7]))
            r.refuse(QStringLiteral("not a status and ISTAT number: ") + r[6] + u' ' + r[7]);
        checkName(r, r[1]);
        checkName(r, r[2]);
        if (r[6] == u"A")
            todaysProvince.insert(r[0], r[3]);
        const Span span = spanOf(r, r[4], r[5]);
        if (!codeDays[r[0]].contains(span))
            codeDays[r[0]].append(span);
        istatOfCode[r[0]].insert(r[7]);
        codesOfIstat[r[7]].insert(r[0]);
    }
    for (const Line &r : municipalities) {
        if (r[0] == u"ND")
            continue;
        const Period period{r[0], spanOf(r, r[4], r[5])};
        for (const QString &name : {r[1], r[2]}) {
            const std::optional<QString> key = keyOf(name);
            if (!key)
                continue;
            add(names, r[3], *key, period);
            if (const QString today = todaysProvince.value(r[0]); !today.isEmpty())
                add(names, today, *key, period);
        }
    }

    // States by the name the table of states gives them, and by ISTAT's name
    // up to a comma or a bracket where that is no other state's own name. A
    // key that two own names, or two such short names, share finds neither.
    QHash<QString, QSet<QString>> stateKeys, shortKeys;
    for (const Line &r :
         readTable(statesPath,
                   {QStringLiteral("denominazione"), QStringLiteral("denominazioneistat"), QStringLiteral("codat")})) {
        checkName(r, r[0]);
        checkName(r, r[1]);
        if (r[2].isEmpty())
            continue; // no code: not a place of birth in a tax code
        if (!isCode(r[2]))
            r.refuse(QStringLiteral("not a code: ") + r[2]);
        if (const auto key = keyOf(r[0]))
            stateKeys[*key].insert(r[2]);
        if (const auto key = keyOf(r[1].section(QRegularExpression(QStringLiteral(",| \\(")), 0, 0)))
            shortKeys[*key].insert(r[2]);
    }
    for (auto it = shortKeys.cbegin(); it != shortKeys.cend(); ++it)
        if (!stateKeys.contains(it.key()))
            stateKeys.insert(it.key(), it.value());
    QSet<QString> stateCodes;
    for (auto it = stateKeys.cbegin(); it != stateKeys.cend(); ++it) {
        stateCodes.unite(it.value());
        if (it.value().size() == 1)
            add(names, QStringLiteral("EE"), it.key(), Period{*it.value().cbegin(), Span{0, 99999999}});
    }
    // The names people use today for some states, beside the register's:
    // names only, each for a code the table of states has.
    for (const Line &r : readTable(stateNamesPath, {QStringLiteral("name"), QStringLiteral("code")})) {
        checkName(r, r[0]);
        const auto key = keyOf(r[0]);
        if (!key)
            r.refuse(QStringLiteral("a name with letters that no key holds: ") + r[0]);
        if (!stateCodes.contains(r[1]))
            r.refuse(QStringLiteral("not a code of the table of states: ") + r[1]);
        if (stateKeys.contains(*key))
            r.refuse(QStringLiteral("already a name of the table of states: ") + r[0]);
        add(names, QStringLiteral("EE"), *key, Period{r[1], Span{0, 99999999}});
    }

    auto placeOf = [&](const QString &code) {
        if (table.contains(code))
            return table.value(code);
        QStringList others;
        for (const QString &istat : istatOfCode.value(code))
            for (const QString &other : codesOfIstat.value(istat))
                others << other;
        others.sort();
        for (const QString &other : others)
            if (table.contains(other))
                return table.value(other);
        return Place{};
    };

    QString nameRows, periodRows;
    qsizetype periods = 0;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        QList<Period> held = it.value();
        std::sort(held.begin(), held.end(), [](const Period &a, const Period &b) {
            return std::tuple(a.span.from, a.span.to, a.code) < std::tuple(b.span.from, b.span.to, b.code);
        });
        nameRows += QStringLiteral("    {%1, %2, %3, %4, %5},\n")
                        .arg(quoted(it.key().second))
                        .arg(it.key().second.size())
                        .arg(quoted(it.key().first))
                        .arg(periods)
                        .arg(held.size());
        for (const Period &p : held) {
            const Place place = placeOf(p.code);
            periodRows += QStringLiteral("    {%1, %2, %3, %4, %5},\n")
                              .arg(quoted(p.code), quoted(place.postal), quoted(place.prefix))
                              .arg(p.span.from)
                              .arg(p.span.to);
            ++periods;
        }
    }
    QString dayRows;
    for (auto it = codeDays.begin(); it != codeDays.end(); ++it) {
        std::sort(it->begin(), it->end(),
                  [](const Span &a, const Span &b) { return std::pair(a.from, a.to) < std::pair(b.from, b.to); });
        for (const Span &s : *it)
            dayRows += QStringLiteral("    {%1, %2, %3},\n").arg(quoted(it.key())).arg(s.from).arg(s.to);
    }

    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly))
        fail(outPath + QStringLiteral(": cannot be written"));
    out.write(QStringLiteral("// Generated from the data folder at build time; do not edit.\n"
                             "#include \"municipalities/register.h\"\n\n"
                             "namespace zp {\nnamespace {\n\n"
                             "constexpr RegisterName kNames[] = {\n%1};\n\n"
                             "constexpr RegisterPeriod kPeriods[] = {\n%2};\n\n"
                             "constexpr RegisterCodeDays kCodeDays[] = {\n%3};\n\n"
                             "} // namespace\n\n"
                             "constinit const std::span<const RegisterName> kRegisterNames{kNames};\n"
                             "constinit const std::span<const RegisterPeriod> kRegisterPeriods{kPeriods};\n"
                             "constinit const std::span<const RegisterCodeDays> kRegisterCodeDays{kCodeDays};\n\n"
                             "} // namespace zp\n")
                  .arg(nameRows, periodRows, dayRows)
                  .toUtf8());
    if (!out.commit())
        fail(outPath + QStringLiteral(": cannot be written"));
    return 0;
}
