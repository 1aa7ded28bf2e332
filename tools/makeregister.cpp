// Build step: writes the C++ source of the register's names from the data
// folder. Every name the national register has given a municipality (the
// Italian one and the second language's, today's and past ones) becomes a
// search key by the program's own rule, under the province of its period and
// under the municipality's province of today, with each code it stood for and
// the days that code held; every foreign state of today under "EE" by its
// name. The postal code and the prefix are the municipality table's for the
// same code, or for a code the register gives the same ISTAT number.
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
#include <utility>

namespace {

struct Span {
    int from = 0, to = 0; // yyyymmdd
};

// (province, key) -> code -> the days it held for that name
using Names = QMap<std::pair<QString, QString>, QMap<QString, Span>>;

struct Place {
    QString postal, prefix;
};

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "zp_makeregister: %s\n", what.toLocal8Bit().constData());
    std::exit(1);
}

// The data lines of a tab-separated file, each cut into its cells; the
// header line names the columns that `columns` asks for, in that order.
QList<QStringList> readTable(const QString &path, const QStringList &columns)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(path + QStringLiteral(": cannot be read"));
    const QStringList lines = QString::fromUtf8(f.readAll()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        fail(path + QStringLiteral(": empty"));
    const QStringList header = lines.first().split(u'\t');
    QList<int> at;
    for (const QString &c : columns) {
        at << header.indexOf(c);
        if (at.last() < 0)
            fail(path + QStringLiteral(": no column ") + c);
    }
    QList<QStringList> out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        QStringList row;
        for (const int c : at)
            row << (c < cells.size() ? cells[c] : QString());
        out << row;
    }
    return out;
}

bool isCode(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Z][0-9]{3}$"));
    return re.match(s).hasMatch();
}

// "1992-04-16" or "16/04/1992" as 19920416.
int dayOf(const QString &s)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression dmy(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    if (const auto m = iso.match(s); m.hasMatch())
        return m.captured(1).toInt() * 10000 + m.captured(2).toInt() * 100 + m.captured(3).toInt();
    if (const auto m = dmy.match(s); m.hasMatch())
        return m.captured(3).toInt() * 10000 + m.captured(2).toInt() * 100 + m.captured(1).toInt();
    fail(QStringLiteral("not a date: ") + s);
}

// The key a typed name gives, or nothing when no typed name could match a
// row held in plain capitals.
std::optional<QString> keyOf(const QString &name)
{
    static const QRegularExpression capitals(QStringLiteral("^[A-Z]{1,18}$"));
    QString key = zp::municipalitySearchKey(name).key;
    if (!capitals.match(key).hasMatch())
        return std::nullopt;
    return key;
}

void add(Names &names, const QString &province, const QString &key, const QString &code, Span span)
{
    QMap<QString, Span> &codes = names[{province, key}];
    const auto it = codes.find(code);
    if (it == codes.end()) {
        codes.insert(code, span);
        return;
    }
    it->from = std::min(it->from, span.from);
    it->to = std::max(it->to, span.to);
}

QString quoted(const QString &s)
{
    return u'"' + s + u'"';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: zp_makeregister TABLE REGISTER STATES OUT\n");
        return 2;
    }
    const QString tablePath = QString::fromLocal8Bit(argv[1]), registerPath = QString::fromLocal8Bit(argv[2]),
                  statesPath = QString::fromLocal8Bit(argv[3]), outPath = QString::fromLocal8Bit(argv[4]);

    // The table's postal code and prefix of each code, from its first row.
    QHash<QString, Place> table;
    for (const QStringList &r :
         readTable(tablePath,
                   {QStringLiteral("cadastral_code"), QStringLiteral("postal_code"), QStringLiteral("phone_prefix")}))
        if (isCode(r[0]) && !table.contains(r[0]))
            table.insert(r[0], Place{r[1], r[2]});

    const QList<QStringList> municipalities =
        readTable(registerPath,
                  {QStringLiteral("cadastral_code"), QStringLiteral("name"), QStringLiteral("other_name"),
                   QStringLiteral("province"), QStringLiteral("valid_from"), QStringLiteral("valid_to"),
                   QStringLiteral("status"), QStringLiteral("istat_code")});
    QHash<QString, QString> todaysProvince;
    QMap<QString, Span> codeDays;
    QHash<QString, QSet<QString>> istatOfCode, codesOfIstat;
    for (const QStringList &r : municipalities) {
        if (!isCode(r[0]))
            continue; // a period whose code the register does not know
        if (r[6] == u"A")
            todaysProvince.insert(r[0], r[3]);
        const Span span{dayOf(r[4]), dayOf(r[5])};
        if (const auto it = codeDays.find(r[0]); it != codeDays.end())
            *it = Span{std::min(it->from, span.from), std::max(it->to, span.to)};
        else
            codeDays.insert(r[0], span);
        istatOfCode[r[0]].insert(r[7]);
        codesOfIstat[r[7]].insert(r[0]);
    }

    Names names;
    for (const QStringList &r : municipalities) {
        if (!isCode(r[0]))
            continue;
        const Span span{dayOf(r[4]), dayOf(r[5])};
        for (const QString &name : {r[1], r[2]}) {
            const std::optional<QString> key = keyOf(name);
            if (!key)
                continue;
            add(names, r[3], *key, r[0], span);
            if (const QString today = todaysProvince.value(r[0]); !today.isEmpty())
                add(names, today, *key, r[0], span);
        }
    }

    // States by the name the table of states gives them, and by ISTAT's name
    // up to a comma or a bracket where that is no other state's own name. A
    // key that two own names, or two such short names, share finds neither.
    QHash<QString, QSet<QString>> stateKeys, shortKeys;
    for (const QStringList &r :
         readTable(statesPath,
                   {QStringLiteral("denominazione"), QStringLiteral("denominazioneistat"), QStringLiteral("codat")})) {
        if (!isCode(r[2]))
            continue;
        if (const auto key = keyOf(r[0]))
            stateKeys[*key].insert(r[2]);
        if (const auto key = keyOf(r[1].section(QRegularExpression(QStringLiteral(",| \\(")), 0, 0)))
            shortKeys[*key].insert(r[2]);
    }
    for (auto it = shortKeys.cbegin(); it != shortKeys.cend(); ++it)
        if (!stateKeys.contains(it.key()))
            stateKeys.insert(it.key(), it.value());
    for (auto it = stateKeys.cbegin(); it != stateKeys.cend(); ++it)
        if (it.value().size() == 1)
            add(names, QStringLiteral("EE"), it.key(), *it.value().cbegin(), Span{0, 99999999});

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
    int periods = 0;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        QList<std::pair<QString, Span>> codes;
        for (auto c = it.value().cbegin(); c != it.value().cend(); ++c)
            codes.append({c.key(), c.value()});
        std::sort(codes.begin(), codes.end(), [](const auto &a, const auto &b) {
            return std::pair(a.second.from, a.first) < std::pair(b.second.from, b.first);
        });
        nameRows += QStringLiteral("    {%1, %2, %3, %4},\n")
                        .arg(quoted(it.key().second), quoted(it.key().first))
                        .arg(periods)
                        .arg(codes.size());
        for (const auto &[code, span] : codes) {
            const Place p = placeOf(code);
            periodRows += QStringLiteral("    {%1, %2, %3, %4, %5},\n")
                              .arg(quoted(code), quoted(p.postal), quoted(p.prefix))
                              .arg(span.from)
                              .arg(span.to);
            ++periods;
        }
    }
    QString dayRows;
    for (auto it = codeDays.cbegin(); it != codeDays.cend(); ++it)
        dayRows += QStringLiteral("    {%1, %2, %3},\n").arg(quoted(it.key())).arg(it->from).arg(it->to);
    if (periods > 65535)
        fail(QStringLiteral("too many periods for the index"));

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
