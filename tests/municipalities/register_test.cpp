// The place of birth found by the names people use, on the day of birth,
// judged by the rows of the national register's archive and of the
// municipality table, read from the data folder's own copies: every name
// on every kind of day answers as the steps taken the plain way do, and
// every foreign state of today's table answers by its names.
#include "municipalities/register.h"
#include "municipalities/search.h"
#include "support/qtprint.h"
#include "support/registersteps.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <utility>

using namespace zp;
using namespace zp::test;

namespace {

QString codeOf(const QString &typed, const QString &province, int bornOn)
{
    return findPlaceOfBirth(typed, province, bornOn).code;
}

// The days a period is asked on: its first and last, the middle, and the
// days either side; a period still running ends on a fixed day.
QList<int> daysAround(int from, int to)
{
    const QDate first = dateOf(from), last = dateOf(std::min(to, 20261213));
    return {dayOf(first.addDays(-1)), from, dayOf(first.addDays(first.daysTo(last) / 2)), dayOf(last),
            dayOf(last.addDays(1))};
}

// What the search answers is what the steps find: the one municipality's
// code with its own postal code and prefix (none for one the register lists
// without a code), or, for two or more, no code and each of them; for none,
// no code.
void expectTheSteps(const RegisterSteps &steps, const QString &typed, const QString &province, int day)
{
    const RegisterSteps::Answer want = steps.answer(typed, province, day);
    const PlaceOfBirth got = findPlaceOfBirth(typed, province, day);
    const auto where = [&] { return typed.toStdString() + " (" + province.toStdString() + ") " + std::to_string(day); };
    if (want.codes.size() == 1 && steps.taxCode(*want.codes.begin()).isEmpty()) {
        ASSERT_EQ(got.code, QString()) << where();
        ASSERT_EQ(got.missing, PlaceOfBirth::Missing::NoCode) << where();
        return;
    }
    if (want.codes.size() == 1) {
        ASSERT_EQ(got.code, steps.taxCode(*want.codes.begin())) << where() << " step " << want.step;
        if (RegisterSteps::withoutCode(*want.codes.begin()))
            return; // the Agenzia's code, with no postal code or prefix of its own
        const auto [postal, prefix] = steps.placeOf(got.code);
        ASSERT_EQ(got.postal, postal) << where();
        ASSERT_EQ(got.prefix, prefix) << where();
        return;
    }
    ASSERT_EQ(got.code, QString()) << where() << " step " << want.step;
    std::multiset<QString> codes, wanted;
    for (const PlaceOfBirth::Named &n : got.several)
        codes.insert(n.code);
    for (const QString &c : want.codes)
        wanted.insert(steps.taxCode(c));
    if (got.missing != PlaceOfBirth::Missing::SeveralNames)
        codes.clear(); // those are no answer, only where names stood that day
    ASSERT_EQ(codes, wanted) << where() << " step " << want.step;
    ASSERT_EQ(got.missing == PlaceOfBirth::Missing::SeveralNames, want.codes.size() > 1) << where();
}

} // namespace

// Every name of the register, Italian and second language, under the
// province of its period and its municipality's last province (today's, or
// the one it ceased in), and every name of the municipality table under its
// province, each on the days around every period of its code; a name with
// an apostrophe also with each of the characters typed in its place, and
// one of blanks with the spaces pasted text brings.
TEST(RegisterNames, EveryNameOnEveryKindOfDayAnswersAsTheStepsFind)
{
    const RegisterSteps steps;
    int asked = 0;
    for (const RegisterSteps::Row &row : steps.rows())
        for (const QString &name : {row.name, row.other}) {
            if (keyOf(name).empty() || name.contains(u'.'))
                continue; // no key typed holds it, or read in other spellings too
            QStringList provinces{row.province};
            if (const QString last = steps.lastProvince(row.code); last != row.province)
                provinces << last;
            for (const QString &province : provinces)
                for (const int day : daysAround(row.from, row.to)) {
                    ++asked;
                    ASSERT_NO_FATAL_FAILURE(expectTheSteps(steps, name, province, day));
                }
            const auto sameAnswer = [&](char16_t written, std::initializer_list<char16_t> others) {
                if (!name.contains(QChar(written)))
                    return;
                const PlaceOfBirth plain = findPlaceOfBirth(name, row.province, row.from);
                for (const char16_t other : others) {
                    QString typed = name;
                    typed.replace(QChar(written), QChar(other));
                    const PlaceOfBirth got = findPlaceOfBirth(typed, row.province, row.from);
                    ASSERT_EQ(got.code, plain.code) << typed.toStdString();
                    ASSERT_EQ(got.missing, plain.missing) << typed.toStdString();
                    ++asked;
                }
            };
            ASSERT_NO_FATAL_FAILURE(sameAnswer(u'\'',
                                               {u'\u2019', u'\u2018', u'`', u'\u00B4', u'\u02BC', u'\u201A', u'\u2035',
                                                u'\uA78C', u'\u02C8', u'\uFF40', u'\u02CA'}));
            ASSERT_NO_FATAL_FAILURE(sameAnswer(u' ', {u'\u00A0', u'\u202F', u'\u2009'}));
        }
    for (const QStringList &t : steps.tableRows())
        for (const auto &[from, to] : steps.codeDays(t[2]))
            for (const int day : daysAround(from, to)) {
                ++asked;
                ASSERT_NO_FATAL_FAILURE(expectTheSteps(steps, t[0], t[1], day));
            }
    EXPECT_GT(asked, 100000);
}

// Every state of today's table, typed with an article, a title or "ex"
// before its name ("la Germania", "Repubblica di Moldova", "Principato di
// Monaco", "ex Jugoslavia"), gives the code its name gives; and a name
// that is a state's as written is never read without its title
// ("Repubblica di Corea" is the South, not both Koreas).
TEST(RegisterNames, AStateWrittenWithItsArticleOrTitleIsThatState)
{
    int asked = 0;
    for (const QStringList &c : dataLines("foreign-states.tsv")) {
        if (c.size() < 7 || c[2].isEmpty() || c[6] != u"STATO")
            continue;
        const QString want = findPlaceOfBirth(c[0], QStringLiteral("EE"), 20000101).code;
        if (want.isEmpty())
            continue;
        for (const char *before : {"la ", "Il ", "gli ", "l'", "L’", "Repubblica di ", "principato di ", "Regno del ",
                                   "ex ", "la Repubblica di "}) {
            ++asked;
            EXPECT_EQ(findPlaceOfBirth(QString::fromUtf8(before) + c[0], QStringLiteral("EE"), 20000101).code, want)
                << before << c[0].toStdString();
        }
    }
    EXPECT_GT(asked, 1500);
    EXPECT_EQ(codeOf(QStringLiteral("Repubblica di Corea"), QStringLiteral("EE"), 20000101), "Z213");
    EXPECT_EQ(codeOf(QStringLiteral("gli Stati Uniti"), QStringLiteral("EE"), 20000101), "Z404");
    EXPECT_EQ(codeOf(QStringLiteral("ex Jugoslavia"), QStringLiteral("EE"), 19800101), "Z118");
    // Islands by their name alone, or with the word the register leaves out.
    EXPECT_EQ(codeOf(QStringLiteral("Cayman"), QStringLiteral("EE"), 20000101), "Z530");
    EXPECT_EQ(codeOf(QStringLiteral("Maurizio"), QStringLiteral("EE"), 20000101), "Z332");
    EXPECT_EQ(codeOf(QStringLiteral("Isole Pitcairn"), QStringLiteral("EE"), 20000101), "Z722");
    // Not a state's name, with or without its title; and no title is read
    // away from a municipality's name.
    EXPECT_EQ(codeOf(QStringLiteral("Repubblica di Pippo"), QStringLiteral("EE"), 20000101), "");
    EXPECT_EQ(codeOf(QStringLiteral("la Germania"), QStringLiteral("RM"), 20000101), "");
}

// A state by the names other tables give it (ISO 3166 in English and in
// Italian, the locales' own names, a code that spells its initials) and by
// the forms built from its names (a point of the compass as an adjective, a
// conjunction between two words), on that state's days; a name those
// tables give two states names both, and one the register gives a state
// stays that state's. Such a name is never offered for its first letters.
TEST(RegisterNames, AStateByTheNamesOtherTablesGiveIt)
{
    using Missing = PlaceOfBirth::Missing;
    const struct {
        const char *typed;
        int day;
        const char *code;
        Missing missing;
        const char *several; // the codes named, a blank apart
    } cases[] = {
        {"United States", 20000101, "Z404", Missing::Unknown, ""},
        {"United States of America", 20000101, "Z404", Missing::Unknown, ""},
        {"United Kingdom", 20000101, "Z114", Missing::Unknown, ""},
        {"Germany", 19700101, "Z112", Missing::Unknown, ""},
        {"Switzerland", 20000101, "Z133", Missing::Unknown, ""},
        {"China", 20000101, "Z210", Missing::Unknown, ""},
        {"Russian Federation", 20000101, "Z154", Missing::Unknown, ""},
        {"Kazakistan", 20000101, "Z255", Missing::Unknown, ""},
        {"Bosnia ed Erzegovina", 20000101, "Z153", Missing::Unknown, ""},
        // A conjunction typed between two words of a name written without.
        {"la Bosnia e Erzegovina", 20000101, "Z153", Missing::Unknown, ""},
        {"Saint Kitts ed Nevis", 20000101, "Z533", Missing::Unknown, ""},
        {"Repubblica Slovacca", 20000101, "Z155", Missing::Unknown, ""},
        {"Porto Rico", 20000101, "Z518", Missing::Unknown, ""},
        {"Bahrain", 20000101, "Z204", Missing::Unknown, ""},
        {"Bermuda", 20000101, "Z400", Missing::Unknown, ""},
        {"Republic of Korea", 20000101, "Z213", Missing::Unknown, ""},
        // The locales' own names.
        {"Deutschland", 20000101, "Z112", Missing::Unknown, ""},
        {"Schweiz", 20000101, "Z133", Missing::Unknown, ""},
        {"Suisse", 20000101, "Z133", Missing::Unknown, ""},
        {"España", 20000101, "Z131", Missing::Unknown, ""},
        {"Brasil", 20000101, "Z602", Missing::Unknown, ""},
        {"Éire", 20000101, "Z116", Missing::Unknown, ""},
        {"Eire", 20000101, "Z116", Missing::Unknown, ""},
        // A code that spells the initials of the state's English name, and
        // of no other state's.
        {"US", 20000101, "Z404", Missing::Unknown, ""},
        {"NZ", 20000101, "Z719", Missing::Unknown, ""},
        {"SA", 20000101, "", Missing::OnlyLetters, ""},
        // Nor letters that begin another state's name: Croazia, not Costa
        // Rica; the Protettorato dell'Arabia Meridionale, not Puerto Rico.
        {"CR", 20000101, "", Missing::OnlyLetters, ""},
        {"PR", 20000101, "", Missing::Ceased, ""},
        // States of before, on their days only.
        {"Yugoslavia", 19700101, "Z118", Missing::Unknown, ""},
        {"USSR", 19700101, "Z135", Missing::Unknown, ""},
        {"USSR", 20000101, "", Missing::Ceased, ""},
        {"German Democratic Republic", 19700101, "Z111", Missing::Unknown, ""},
        {"Germania Orientale", 19700101, "Z111", Missing::Unknown, ""},
        {"Germania Orientale", 19491006, "", Missing::Ceased, ""},
        {"Germania Occidentale", 19700101, "Z112", Missing::Unknown, ""},
        // A name of two states names both; one the register gives a state
        // stays its own: ISO 3166-3 gives North Vietnam "Viet-Nam" and
        // South Yemen "Yemen".
        {"Korea", 20000101, "", Missing::SeveralNames, "Z213 Z214"},
        {"Virgin Islands", 20000101, "", Missing::SeveralNames, "Z520 Z525"},
        {"Congo", 20000101, "", Missing::SeveralNames, "Z311 Z312"},
        {"Vietnam", 19700101, "Z251", Missing::Unknown, ""},
        {"Viet-Nam", 19700101, "Z251", Missing::Unknown, ""},
        {"Yemen", 19800101, "Z246", Missing::Unknown, ""},
        {"Guinea", 20000101, "Z319", Missing::Unknown, ""},
        {"Niger", 20000101, "Z334", Missing::Unknown, ""},
        {"Dominica", 20000101, "Z526", Missing::Unknown, ""},
        {"Samoa", 20000101, "Z726", Missing::Unknown, ""},
        {"Sudan", 20000101, "Z348", Missing::Unknown, ""},
        {"Repubblica di Cina", 20000101, "Z210", Missing::Unknown, ""},
        // Never by its first letters.
        {"Deutsch", 20000101, "", Missing::Unknown, ""},
        {"United", 20000101, "", Missing::Unknown, ""},
    };
    for (const auto &c : cases) {
        const PlaceOfBirth p = findPlaceOfBirth(QString::fromUtf8(c.typed), QStringLiteral("EE"), c.day);
        QStringList several;
        for (const PlaceOfBirth::Named &n : p.several)
            several << n.code;
        several.sort();
        EXPECT_EQ(p.code, QLatin1StringView(c.code)) << c.typed << " " << c.day;
        if (p.code.isEmpty()) {
            EXPECT_EQ(p.missing, c.missing) << c.typed << " " << c.day;
            EXPECT_EQ(several.join(u' '), QLatin1StringView(c.several)) << c.typed << " " << c.day;
        }
    }
    // A territory the table of states lists without a code, by its English
    // name: what the table's name answers.
    for (const char *name : {"Anguilla", "Montserrat"}) {
        const PlaceOfBirth p = findPlaceOfBirth(QLatin1StringView(name), QStringLiteral("EE"), 20000101);
        const PlaceOfBirth q =
            findPlaceOfBirth(QStringLiteral("Isola di ") + QLatin1StringView(name), QStringLiteral("EE"), 20000101);
        EXPECT_TRUE(!q.code.isEmpty() || q.missing == Missing::NoCode) << name;
        EXPECT_EQ(p.code, q.code) << name;
        EXPECT_EQ(p.missing, q.missing) << name;
        EXPECT_EQ(p.names, q.names) << name;
        EXPECT_EQ(p.several.value(0).code, q.several.value(0).code) << name;
    }
    const PlaceOfBirth fr = findPlaceOfBirth(QStringLiteral("Fr"), QStringLiteral("EE"), 20000101);
    EXPECT_EQ(fr.names, QStringList{QStringLiteral("FRANCIA")});
}

// No name of another table takes an answer a name of the register gives: a
// key that holds one holds no name of the register's own (one that did
// would be that state's and the other's at once, or the other's alone).
TEST(RegisterNames, NoNameOfAnotherTableTakesARegisterAnswer)
{
    int other = 0;
    for (const RegisterName &n : kRegisterNames) {
        const auto periods = kRegisterPeriods.subspan(n.first, n.count);
        const auto otherForm = [](const RegisterPeriod &p) { return p.otherForm; };
        if (std::none_of(periods.begin(), periods.end(), otherForm))
            continue;
        ++other;
        EXPECT_EQ(n.province(), "EE") << n.name();
        EXPECT_TRUE(std::all_of(periods.begin(), periods.end(), otherForm)) << n.name();
    }
    EXPECT_GT(other, 500);
}

// Every name of the register with an elided linking word, typed with each
// such word written whole (Cortina di Ampezzo, Cava dei Tirreni, Castelnovo
// nei Monti), under its province on its first and last day: what the name
// as written gives.
TEST(RegisterNames, ALinkingWordWrittenWholeIsTheName)
{
    const RegisterSteps steps;
    int asked = 0;
    for (const RegisterSteps::Row &row : steps.rows())
        for (const QString &name : {row.name, row.other})
            for (const QString &whole : linksWrittenOut(name))
                for (const int day : {row.from, std::min(row.to, 20261213)}) {
                    const PlaceOfBirth want = findPlaceOfBirth(name, row.province, day),
                                       got = findPlaceOfBirth(whole, row.province, day);
                    const std::string where = whole.toStdString() + " " + std::to_string(day);
                    ASSERT_EQ(got.code, want.code) << where;
                    ASSERT_EQ(got.missing, want.missing) << where;
                    ++asked;
                }
    EXPECT_GT(asked, 900);
}

// Every name of the register, Italian and second language, typed under
// its province on the day before its municipality was made: no code, or the
// code of a municipality that bore that name; never that of a town the
// new one was made of (Kastelbell-Tschars before 1929 is not Kastelbell).
TEST(RegisterNames, ANameBeforeItsTownWasMadeIsNoOtherTown)
{
    const RegisterSteps steps;
    std::map<std::string, std::set<QString>> bore; // key: the codes that bore it
    for (const RegisterSteps::Row &row : steps.rows())
        for (const QString &name : {row.name, row.other})
            if (const std::string key = keyOf(name); !key.empty())
                bore[key].insert(steps.taxCode(row.code));
    int asked = 0, merged = 0;
    for (const RegisterSteps::Row &row : steps.rows())
        for (const QString &name : {row.name, row.other}) {
            const int made = steps.lineage(row.code).from;
            if (keyOf(name).empty() || made <= 19000101 || row.from != made)
                continue;
            const int before = dayOf(dateOf(made).addDays(-1));
            const PlaceOfBirth p = findPlaceOfBirth(name, row.province, before);
            ++asked;
            merged += name.contains(u'-');
            EXPECT_TRUE(p.code.isEmpty() || bore[keyOf(name)].contains(p.code))
                << name.toStdString() << " (" << row.province.toStdString() << ") " << before << ": "
                << p.code.toStdString();
        }
    EXPECT_GT(asked, 1500);
    EXPECT_GT(merged, 50);
}

// Every name the data folder gives a state (the table of states' name,
// ISTAT's form whole, up to a comma or bracket, and the name of before it
// gives in brackets; the common names; the states of before; the table's
// keys written out and as stored; the names other tables give it, found
// whole only and never by their first letters), whole, at each word's end
// and at each letter, and whole without each set of its linking words,
// under EE: a code
// only where one state can be meant, the one that bears the name, else the
// one whose name it is without its linking words, else the only one whose
// names continue it, by whole words; where two or more bear it or continue it so, no code and
// every one of them named.
TEST(RegisterNames, EveryStateNameAndBeginningAnswersForEveryStateItCanMean)
{
    struct Name {
        std::string key;
        QString code;
        std::set<size_t> wordEnds; // where its words end
        bool byWords;              // found by its first words too, not whole only
        int firstDay = 0, lastDay = kOpenDay;
        bool withoutLinks = false; // a name written without its linking words, found whole only
        bool other = false;        // a name another table gives, not the register
    };
    std::vector<Name> names;
    std::set<QString> typed;
    // A state of before whose days began or ended by a dated act stands on
    // those days alone; each is asked on them and on the days either side.
    std::map<QString, std::pair<int, int>> dated;
    std::set<int> days{19500615, 20200615};
    std::set<QString> former;
    // A state of before by its name as written: how many states stood on its
    // land before its first day.
    std::map<QString, qsizetype> before;
    for (const QStringList &c : dataLines("former-states.tsv")) {
        ASSERT_EQ(c.size(), 9);
        former.insert(c[0]);
        before[c[1]] = c[6].split(u' ', Qt::SkipEmptyParts).size();
        if (c[3].isEmpty() && c[4].isEmpty())
            continue;
        std::pair<int, int> span{0, kOpenDay};
        for (const int i : {3, 4})
            if (!c[i].isEmpty()) {
                const QDate d = QDate::fromString(c[i], Qt::ISODate);
                (i == 3 ? span.first : span.second) = dayOf(d);
                days.insert({dayOf(d.addDays(-1)), dayOf(d), dayOf(d.addDays(1))});
            }
        dated[c[0]] = span;
    }
    ASSERT_EQ(dated.size(), 22u);
    static const QRegularExpression formKey(QStringLiteral("^[A-Z][A-Z,()]*$"));
    const auto file = [&](const QString &written, const QString &code, bool byWords, bool other = false) {
        const std::string key = municipalityNameKey(written).toStdString();
        if (code.isEmpty() || !formKey.match(QString::fromStdString(key)).hasMatch())
            return;
        const auto span = dated.contains(code) ? dated[code] : std::pair(0, kOpenDay);
        names.push_back({key, code, wordEndsOf(written), byWords, span.first, span.second, false, other});
        for (qsizetype n = 1; n <= written.size(); ++n)
            if (n == written.size() || (!other && (written[n] == u' ' || n <= 8)))
                typed.insert(written.left(n));
        for (const QString &without : namesWithoutLinks(written))
            if (!keyOf(without).empty()) { // not ISTAT's form, with a comma or a bracket
                names.push_back({keyOf(without), code, {}, false, span.first, span.second, true});
                typed.insert(without);
            }
    };
    // A name with an elided linking word is also the name with it whole,
    // found whole.
    const auto fileWritten = [&](const QString &written, const QString &code, bool byWords) {
        file(written, code, byWords);
        for (const QString &form : linksWrittenOut(written))
            file(form, code, false);
    };
    static const QRegularExpression shortForm(QStringLiteral(",| \\("));
    static const QRegularExpression exName(QStringLiteral("\\(ex ([^)]+)\\)"));
    std::map<QString, QString> agencyCodes; // of the places the table lists without one
    for (const QStringList &c : dataLines("agency-codes.tsv"))
        if (c.value(1) == u"EE")
            agencyCodes[c[0]] = c.value(2);
    for (const QStringList &c : dataLines("foreign-states.tsv")) {
        ASSERT_GE(c.size(), 3);
        const QString code = c[2].isEmpty() && agencyCodes.contains(c[0]) ? agencyCodes[c[0]] : c[2];
        fileWritten(c[0], code, true);
        fileWritten(c[1], code, true);
        fileWritten(c[1].section(shortForm, 0, 0), code, true);
        if (const auto ex = exName.match(c[1]); ex.hasMatch())
            fileWritten(ex.captured(1), code, false);
    }
    // A state of before, and a name marked whole, are found by their whole
    // names only.
    for (const QStringList &c : dataLines("foreign-state-names.tsv"))
        fileWritten(c[0], c[1], !former.contains(c[1]) && c.value(3) != u"yes");
    for (const QStringList &c : dataLines("former-states.tsv")) {
        fileWritten(c[1], c[0], false);
        fileWritten(c[2], c[0], false);
    }
    for (const QStringList &c : dataLines("state-keys.tsv"))
        fileWritten(c[1], c[0], false);
    // A key the table cut (SAINTVINCENTEGRENA) is only the first letters of
    // its state's name.
    for (const QStringList &c : dataLines("municipalities.tsv"))
        if (c.size() > 4 && c[3] == u"EE" && std::none_of(names.begin(), names.end(), [&c](const Name &n) {
                return n.code == c[4] && n.key.size() > size_t(c[2].size()) && n.key.starts_with(c[2].toStdString());
            }))
            file(c[2], c[4], false);
    const auto code = [](const RegisterPeriod &p) { return QString::fromLatin1(p.code().data(), 4); };
    // The names of other tables, as the build filed them: which it filed
    // is judged on its own (NoNameOfAnotherTableTakesARegisterAnswer).
    for (const RegisterName &n : kRegisterNames)
        if (n.province() == "EE")
            for (const RegisterPeriod &p : kRegisterPeriods.subspan(n.first, n.count))
                if (p.otherForm) {
                    const std::string key(n.name());
                    const auto span = dated.contains(code(p)) ? dated[code(p)] : std::pair(0, kOpenDay);
                    if (p.writtenOut) { // found whole only
                        names.push_back({key, code(p), {}, false, span.first, span.second, false, true});
                        typed.insert(QString::fromStdString(key));
                    } else {
                        file(QString::fromUtf8(p.shown().data(), qsizetype(p.shown().size())), code(p), false, true);
                    }
                }
    ASSERT_GT(names.size(), 500u);

    // In the order of keys, the names a typed key begins stand together.
    std::sort(names.begin(), names.end(), [](const Name &a, const Name &b) { return a.key < b.key; });
    int several = 0, letters = 0;
    for (const QString &t : typed) {
        const std::string key = municipalityNameKey(t).toStdString();
        if (key.empty() || t.contains(u'.'))
            continue;
        const auto first = std::lower_bound(names.begin(), names.end(), key,
                                            [](const Name &n, const std::string &k) { return n.key < k; });
        const auto last = std::find_if(first, names.end(), [&key](const Name &n) { return !n.key.starts_with(key); });
        const std::span<const Name> begun(first, last);
        for (const int day : days) {
            // The states of that day that bear the name, or continue it;
            // whether a state bears it as the short form of another of its
            // names (Isole Vergini, of Isole Vergini Americane).
            std::set<QString> bear, bearWithoutLinks, continuing, none;
            bool byWords = false, shortened = false;
            for (const Name &n : begun)
                if (day < n.firstDay || n.lastDay < day) {
                    if (n.key == key)
                        none.insert(n.code);
                } else if (n.key == key) {
                    (n.withoutLinks ? bearWithoutLinks : bear).insert(n.code);
                } else if (n.key.size() > key.size() && n.key.starts_with(key) && !n.withoutLinks && !n.other) {
                    continuing.insert(n.code);
                    byWords = byWords || (n.byWords && n.wordEnds.contains(key.size()));
                }
            for (const Name &n : begun)
                shortened = shortened
                    || (bear.contains(n.code) && n.key.size() > key.size() && n.key.starts_with(key)
                        && n.wordEnds.contains(key.size()) && n.firstDay <= day && day <= n.lastDay);
            std::set<QString> meant = !bear.empty() ? bear : !bearWithoutLinks.empty() ? bearWithoutLinks : continuing;
            if (shortened && byWords)
                meant.insert(continuing.begin(), continuing.end());
            const bool answers = !bear.empty() || !bearWithoutLinks.empty() || byWords;
            const PlaceOfBirth p = findPlaceOfBirth(t, QStringLiteral("EE"), day);
            const std::string where = t.toStdString() + " " + std::to_string(day);
            EXPECT_EQ(p.code, answers && meant.size() == 1 ? *meant.begin() : QString()) << where;
            // A name only states none that day bear: those are said.
            // Before its first day, the states that stood on its land.
            if (bear.empty() && !none.empty() && !byWords) {
                EXPECT_EQ(p.missing, PlaceOfBirth::Missing::Ceased) << where;
                EXPECT_EQ(p.names.size(), qsizetype(none.size())) << where;
                ASSERT_EQ(p.precededBy.size(), p.names.size()) << where;
                for (qsizetype i = 0; i < p.names.size(); ++i) {
                    const auto dates = std::find_if(names.begin(), names.end(), [&](const Name &n) {
                        return n.key == municipalityNameKey(p.names[i]).toStdString();
                    });
                    ASSERT_NE(dates, names.end()) << where;
                    EXPECT_EQ(p.precededBy[i].size(), day < dates->firstDay ? before[p.names[i]] : 0) << where;
                }
            }
            // First letters of states of that day, a state's last day too
            // (Cecoslov on 31 December 1992): those are offered.
            if (!answers && none.empty() && !continuing.empty()) {
                EXPECT_EQ(p.missing, PlaceOfBirth::Missing::OnlyLetters) << where;
                EXPECT_FALSE(p.names.isEmpty()) << where;
                ++letters;
            }
            if (answers && meant.size() > 1) {
                std::set<QString> named;
                for (const PlaceOfBirth::Named &n : p.several)
                    named.insert(n.code);
                EXPECT_EQ(p.missing, PlaceOfBirth::Missing::SeveralNames) << where;
                EXPECT_EQ(named, meant) << where;
                several += day == 20200615;
            }
        }
    }
    EXPECT_GT(letters, 1000);
    EXPECT_GT(several, 10);
    // Whole names: two states that agree in the first 18 letters.
    EXPECT_EQ(codeOf(QStringLiteral("Repubblica Popolare Cinese"), QStringLiteral("EE"), 19800101), "Z210");
    EXPECT_EQ(codeOf(QStringLiteral("Repubblica Popolare Democratica di Corea"), QStringLiteral("EE"), 19800101),
              "Z214");
    EXPECT_EQ(codeOf(QStringLiteral("IRIANOCC"), QStringLiteral("EE"), 19800101), "Z707");
    EXPECT_EQ(codeOf(QStringLiteral("Irian Occ."), QStringLiteral("EE"), 19800101), "Z707");
}

// Every place the table of states lists without a code (a territory, or
// Gerusalemme), by its name and without each set of its linking words, on
// days either side of the last one it was part of another state or
// territory: where no state bears the name, no code, the place named and
// the code that the data folder says stands for it that day, the code the
// state or territory it was part of gives by its name (Curaçao, of the
// Antille Olandesi to 9 October 2010: Z501, then Paesi Bassi, Z126).
TEST(RegisterNames, APlaceListedWithoutACodeSaysWhichCodeStandsForIt)
{
    std::map<QString, QStringList> standsFor;
    for (const QStringList &c : dataLines("states-without-code.tsv"))
        standsFor[c[0]] = c;
    int asked = 0, before = 0;
    for (const QStringList &c : dataLines("foreign-states.tsv")) {
        if (c.size() < 7 || !c[2].isEmpty() || (c[6] != u"TERRITORIO" && c[6] != u"ALTRO"))
            continue;
        for (const QString &typed : QStringList{c[0]} + namesWithoutLinks(c[0])) {
            ASSERT_TRUE(standsFor.contains(c[0])
                        || !findPlaceOfBirth(typed, QStringLiteral("EE"), 20000101).code.isEmpty())
                << c[0].toStdString();
            const QStringList listed = standsFor[c[0]];
            const int until = listed.value(4).isEmpty() ? 0 : dayOf(QDate::fromString(listed[4], Qt::ISODate));
            for (const int day : {19500101, until, until ? dayOf(dateOf(until).addDays(1)) : 20261213}) {
                const PlaceOfBirth p = findPlaceOfBirth(typed, QStringLiteral("EE"), day);
                if (!p.code.isEmpty())
                    continue; // a state's name with a code (Isola di Man)
                ++asked;
                const std::string where = typed.toStdString() + " " + std::to_string(day);
                EXPECT_EQ(p.missing, PlaceOfBirth::Missing::NoCode) << where;
                EXPECT_EQ(p.names, QStringList{c[0]}) << where;
                if (day <= until) {
                    ++before;
                    EXPECT_EQ(p.several.value(0).name, listed[3]) << where;
                    EXPECT_EQ(p.several.value(0).code, findPlaceOfBirth(listed[3], QStringLiteral("EE"), day).code)
                        << where;
                } else {
                    EXPECT_EQ(p.several.value(0).code, listed.value(1)) << where;
                }
            }
        }
    }
    EXPECT_GT(asked, 50);
    EXPECT_GT(before, 10);
}

// A state's name is a short one (Isole Vergini, of Isole Vergini
// Americane) only where another name of the same state continues it by
// whole words, never by letters alone (Irian Occ., of Irian Occidentale);
// and the short ones of the data folder are so marked.
TEST(RegisterNames, AShortStateNameIsContinuedByWholeWords)
{
    int shortened = 0;
    for (const RegisterName &n : kRegisterNames) {
        if (n.province() != "EE")
            continue;
        for (const RegisterPeriod &p : kRegisterPeriods.subspan(n.first, n.count)) {
            if (!p.shortened)
                continue;
            ++shortened;
            bool continued = false;
            for (const RegisterName &o : kRegisterNames)
                if (o.province() == "EE" && o.name().size() > n.name().size() && o.name().starts_with(n.name())
                    && wordEndsOf(QString::fromUtf8(o.shown().data(), qsizetype(o.shown().size())))
                           .contains(n.name().size()))
                    for (const RegisterPeriod &q : kRegisterPeriods.subspan(o.first, o.count))
                        continued = continued || q.code() == p.code();
            EXPECT_TRUE(continued) << n.name() << " " << p.code();
        }
    }
    EXPECT_GT(shortened, 0);
}

// Every municipality whose first record begins the day its land joined
// Italy was a town before it: one born there five years before, or the day
// before, is judged as one born that day, by its first name under its first
// province. One whose first record begins on another day after 1900 was
// none before (Follonica, made in 1920 of Massa Marittima).
TEST(RegisterNames, ATownThatJoinedItalyWasATownBefore)
{
    const RegisterSteps steps;
    std::map<QString, const RegisterSteps::Row *> first;
    for (const RegisterSteps::Row &row : steps.rows())
        if (!first.contains(row.code) || row.from < first[row.code]->from)
            first[row.code] = &row;
    int joined = 0, later = 0;
    for (const auto &[code, row] : first) {
        if (row->from < 19000101 || keyOf(row->name).empty())
            continue;
        const PlaceOfBirth then = findPlaceOfBirth(row->name, row->province, row->from);
        const QDate day = dateOf(row->from);
        for (const QDate before : {day.addYears(-5), day.addDays(-1)}) {
            const PlaceOfBirth got = findPlaceOfBirth(row->name, row->province, dayOf(before));
            const std::string where = row->name.toStdString() + " (" + row->province.toStdString() + ") "
                + before.toString(Qt::ISODate).toStdString();
            if (saysNothingBefore(row->from)) {
                EXPECT_EQ(got.code, then.code) << where;
                EXPECT_EQ(got.missing, then.missing) << where;
            } else {
                EXPECT_NE(got.code, code) << where;
            }
        }
        (saysNothingBefore(row->from) ? joined : later) += 1;
    }
    EXPECT_GT(joined, 800);
    EXPECT_GT(later, 100);
    const PlaceOfBirth follonica = findPlaceOfBirth(QStringLiteral("Follonica"), QStringLiteral("GR"), 19150601);
    EXPECT_EQ(follonica.missing, PlaceOfBirth::Missing::NotThatDay);
}

// A municipality renamed under a new code (Moschiena, F763 to 1941, then
// Valsantamarina, M254): every name of each of its codes, typed under the
// province of a period of another of its codes, finds that code on the
// period's first, middle and last day, where no municipality bore the name
// that day there, and the land stood whole between the two: a name is not
// taken back across a merger (Invorio, of Invorio Inferiore and Superiore)
// nor on across a split (Calvi San Nazzaro, then Calvi and San Nazzaro).
TEST(RegisterNames, ANameOfAnyCodeOfAMunicipalityFindsTheCodeOfTheDay)
{
    const RegisterSteps steps;
    std::set<std::pair<QString, QString>> links;
    int asked = 0, across = 0;
    for (const RegisterSteps::Row &named : steps.rows()) {
        const QStringList codes = steps.lineage(named.code).codes;
        if (codes.size() < 2 || keyOf(named.name).empty())
            continue;
        for (qsizetype i = 1; i < codes.size(); ++i)
            links.insert({codes[i - 1], codes[i]});
        for (const RegisterSteps::Row &other : steps.rows()) {
            if (other.code == named.code || !codes.contains(other.code))
                continue;
            const QDate first = dateOf(other.from), last = dateOf(other.to);
            for (const int day : {other.from, dayOf(first.addDays(first.daysTo(last) / 2)), other.to}) {
                const bool borne = std::any_of(steps.rows().begin(), steps.rows().end(), [&](const auto &r) {
                    return r.province == other.province && r.from <= day && day <= r.to
                        && (keyOf(r.name) == keyOf(named.name) || keyOf(r.other) == keyOf(named.name));
                });
                if (borne)
                    continue;
                const std::string where =
                    named.name.toStdString() + " (" + other.province.toStdString() + ") " + std::to_string(day);
                if (steps.lineage(named.code).sameLand.contains(other.code)) {
                    EXPECT_EQ(codeOf(named.name, other.province, day), other.code) << where;
                    ++asked;
                } else if (!QString::fromStdString(keyOf(other.name))
                                .startsWith(QString::fromStdString(keyOf(named.name)))) {
                    // (found as the first words of the day's name otherwise)
                    EXPECT_NE(codeOf(named.name, other.province, day), other.code) << where;
                    ++across;
                }
            }
        }
    }
    EXPECT_EQ(links.size(), 16u);
    EXPECT_GT(asked, 100);
    EXPECT_GT(across, 10);
    EXPECT_EQ(codeOf(QStringLiteral("Moschiena"), QStringLiteral("FU"), 19450615), "M254");
    EXPECT_EQ(codeOf(QStringLiteral("Valsantamarina"), QStringLiteral("FU"), 19300615), "F763");
    // Under a province it stood in by another name: that day's name and province.
    const PlaceOfBirth moschiena = findPlaceOfBirth(QStringLiteral("Moschiena"), QStringLiteral("PL"), 19450615);
    EXPECT_EQ(moschiena.missing, PlaceOfBirth::Missing::OtherProvince);
    ASSERT_EQ(moschiena.several.size(), 1);
    EXPECT_EQ(moschiena.several[0].code + ' ' + moschiena.several[0].name + ' ' + moschiena.several[0].province,
              "M254 VALSANTAMARINA FU");
    // The other way, it names what the name may mean.
    const PlaceOfBirth invorio = findPlaceOfBirth(QStringLiteral("Invorio"), QStringLiteral("NO"), 19200615);
    EXPECT_EQ(invorio.code, "");
    EXPECT_EQ(invorio.several.size(), 2);
    // Back across a split, on across a merger: the land was in it. On across
    // a split, no code, also where the part went to a code that came back
    // after years (Marchirolo, again from the day Val Marchirolo ended).
    const struct {
        const char *typed, *province;
        int bornOn;
        const char *code;
    } cases[] = {
        {"Calvi", "BN", 19500615, "B449"},          {"Porto Maurizio", "IM", 19500615, "E290"},
        {"Siamanna", "OR", 19600601, "I719"},       {"Cugliate-Fabiasco", "VA", 19400601, "L637"},
        {"Calvi San Nazzaro", "BN", 19700615, ""},  {"Val Marchirolo", "VA", 19600601, ""},
        {"Siamanna-Siapiccia", "OR", 19800601, ""},
    };
    for (const auto &c : cases) {
        const PlaceOfBirth p = findPlaceOfBirth(QString::fromUtf8(c.typed), QString::fromLatin1(c.province), c.bornOn);
        EXPECT_EQ(p.code, QString::fromLatin1(c.code)) << c.typed;
        if (p.code.isEmpty()) {
            EXPECT_EQ(p.missing, PlaceOfBirth::Missing::NotThatDay) << c.typed;
        }
    }
}

// The postal code and prefix go with the code: the table's wherever its
// row answers, else those of the same municipality in the table, or none.
TEST(RegisterNames, PostalCodeAndPrefixGoWithTheCode)
{
    const struct {
        const char *typed, *province;
        int bornOn;
        const char *postal, *prefix;
    } cases[] = {
        {"Bellagio", "CO", 20200101, "22021", "031"}, {"Lonato del Garda", "BS", 20100101, "25017", "030"},
        {"Montoro", "AV", 20200101, "", ""},          {"Monza", "MB", 20200101, "20052", "039"},
        {"Singapore", "EE", 20200101, "", ""},        {"Mestre", "VE", 19900101, "", ""},
    };
    for (const auto &c : cases) {
        const PlaceOfBirth p = findPlaceOfBirth(QString::fromUtf8(c.typed), QString::fromLatin1(c.province), c.bornOn);
        EXPECT_EQ(p.postal, QString::fromLatin1(c.postal)) << c.typed;
        EXPECT_EQ(p.prefix, QString::fromLatin1(c.prefix)) << c.typed;
    }
}

// A name without the linking words of the official one, a town's name under
// the province it left, the bilingual form, and the states of ISTAT's list of
// ceased states on their days and by the forms people write.
TEST(RegisterNames, NamesAsWrittenAndStatesOnTheirDays)
{
    using Missing = PlaceOfBirth::Missing;
    const struct {
        const char *typed, *province;
        int bornOn;
        const char *code;
        Missing missing;
    } cases[] = {
        {"Reggio Emilia", "RE", 19800510, "H223", Missing::Unknown},
        {"Reggio Calabria", "RC", 19800510, "H224", Missing::Unknown},
        {"Castelnuovo Garfagnana", "LU", 19800510, "C236", Missing::Unknown},
        {"Reggio Emilia", "XX", 19800510, "", Missing::NoProvince},
        // Without its linking words, never another town's code, and the
        // full name's sentence where there is none.
        {"Corvara Passiria", "BZ", 19250101, "D080", Missing::Unknown},
        {"Corvara Passiria", "BZ", 19300101, "", Missing::NotThatDay},
        {"St Martin Gsies", "BZ", 19250101, "I010", Missing::Unknown},
        {"Poggio Caiano", "FI", 19610101, "", Missing::NotThatDay},
        {"Barbana Istria", "PL", 19500101, "", Missing::Abroad},
        {"Prato Venosta", "BZ", 19290514, "", Missing::NoCode},
        // A town's own name under the province it left is that town's; a
        // town's own merger continues it.
        {"Varallo", "NO", 19300101, "", Missing::OtherProvince},
        {"Graglia", "NO", 19270601, "", Missing::OtherProvince},
        {"San Pietro", "UD", 19230207, "", Missing::OtherProvince},
        // Only a town of the birth date: San Pietro (GO) is one from 1921.
        {"San Pietro", "UD", 19000101, "I092", Missing::Unknown},
        {"San Pietro", "UD", 19210104, "I092", Missing::Unknown},
        {"Gazzada", "VA", 19800101, "D951", Missing::Unknown},
        // A name that two towns' names continue is neither, before a town
        // whose second-language name it continues is taken.
        {"Corvara in", "TN", 19220101, "", Missing::SeveralNames},
        // A name only a town made later bore is that town's, in either
        // language: not one of the towns it was made of before.
        {"Kastelbell-Tschars", "BZ", 19250101, "", Missing::NotThatDay},
        {"Castelbello-Ciardes", "BZ", 19250101, "", Missing::NotThatDay},
        {"Natz-Schabs", "BZ", 19250101, "", Missing::NotThatDay},
        {"Naz-Sciaves/Natz-Schabs", "BZ", 19250101, "", Missing::NotThatDay},
        {"Brembate", "BG", 19000101, "", Missing::NotThatDay},
        {"Kastelbell-Tschars", "BZ", 19290214, "C062", Missing::Unknown},
        {"Kastelbell", "BZ", 19250101, "C061", Missing::Unknown},
        // Either name of the official bilingual form.
        {"Bolzano/Bozen", "BZ", 20000101, "A952", Missing::Unknown},
        {"Merano / Meran", "BZ", 20000101, "F132", Missing::Unknown},
        {"Aosta/Aoste", "AO", 20000101, "A326", Missing::Unknown},
        // Two towns, one by each name: neither is the one.
        {"Bolzano/Merano", "BZ", 20000101, "", Missing::SeveralNames},
        {"Bozen / Meran", "BZ", 20000101, "", Missing::SeveralNames},
        // The one that bears both names, where another shares one of them.
        {"Rio di Pusteria/Mühlbach", "BZ", 19250101, "H299", Missing::Unknown},
        {"Riomolino/Mühlbach", "BZ", 19250101, "H306", Missing::Unknown},
        {"Mühlbach", "BZ", 19250101, "", Missing::SeveralNames},
        {"San Giacomo/St. Jakob in Ahrn", "TN", 19250101, "H866", Missing::Unknown},
        {"Vezzano/Vezzan", "BZ", 19270601, "L818", Missing::Unknown},
        {"Val di Vizze/Pfitsch", "BZ", 19311206, "L564", Missing::Unknown},
        {"Mallas/Mals", "BZ", 19280126, "E861", Missing::Unknown},
        {"Malles Venosta/Mals", "BZ", 19280126, "E862", Missing::Unknown},
        // States by the forms people write.
        {"Serbia-Montenegro", "EE", 20050101, "Z157", Missing::Unknown},
        {"Serbia Montenegro", "EE", 20050101, "Z157", Missing::Unknown},
        {"Yemen Sud", "EE", 19800101, "Z250", Missing::Unknown},
        {"Yemen Sud", "EE", 20000101, "", Missing::Ceased},
        {"DDR", "EE", 19800101, "Z111", Missing::Unknown},
        {"Iugoslavia", "EE", 19800101, "Z118", Missing::Unknown},
        {"Unione delle Repubbliche Socialiste Sovietiche", "EE", 19800101, "Z135", Missing::Unknown},
        {"Costa Avorio", "EE", 20000101, "Z313", Missing::Unknown},
        {"Trinidad Tobago", "EE", 20000101, "Z612", Missing::Unknown},
        {"Stati Uniti America", "EE", 20000101, "Z404", Missing::Unknown},
        {"Sao Tome Principe", "EE", 20000101, "Z341", Missing::Unknown},
        {"Isola Man", "EE", 20000101, "Z122", Missing::Unknown},
        {"Citta Vaticano", "EE", 20000101, "Z106", Missing::Unknown},
        // Abbreviations with or without their dots, parts given as the
        // country, short, long and former names, linking words whole.
        {"USA", "EE", 20000101, "Z404", Missing::Unknown},
        {"U.S.A.", "EE", 20000101, "Z404", Missing::Unknown},
        {"u. s. a.", "EE", 20000101, "Z404", Missing::Unknown},
        {"Stati Uniti di America", "EE", 20000101, "Z404", Missing::Unknown},
        {"Stati Uniti d'America", "EE", 20000101, "Z404", Missing::Unknown},
        {"Stati Uniti", "EE", 20000101, "Z404", Missing::Unknown},
        {"Costa di Avorio", "EE", 20000101, "Z313", Missing::Unknown},
        {"UK", "EE", 20000101, "Z114", Missing::Unknown},
        {"U.K.", "EE", 20000101, "Z114", Missing::Unknown},
        {"Inghilterra", "EE", 20000101, "Z114", Missing::Unknown},
        {"England", "EE", 20000101, "Z114", Missing::Unknown},
        {"Scozia", "EE", 20000101, "Z114", Missing::Unknown},
        {"Scotland", "EE", 20000101, "Z114", Missing::Unknown},
        {"Galles", "EE", 20000101, "Z114", Missing::Unknown},
        {"Wales", "EE", 20000101, "Z114", Missing::Unknown},
        {"Irlanda del Nord", "EE", 20000101, "Z114", Missing::Unknown},
        {"Northern Ireland", "EE", 20000101, "Z114", Missing::Unknown},
        {"Regno Unito di Gran Bretagna e Irlanda del Nord", "EE", 20000101, "Z114", Missing::Unknown},
        {"Vaticano", "EE", 20000101, "Z106", Missing::Unknown},
        {"Santa Sede", "EE", 20000101, "Z106", Missing::Unknown},
        {"Città del Vaticano", "EE", 20000101, "Z106", Missing::Unknown},
        {"Germania Federale", "EE", 19700101, "Z112", Missing::Unknown},
        {"Repubblica Federale Tedesca", "EE", 19700101, "Z112", Missing::Unknown},
        {"R.F.T.", "EE", 19700101, "Z112", Missing::Unknown},
        {"RFT", "EE", 20000101, "Z112", Missing::Unknown},
        {"Repubblica Sudafricana", "EE", 19700101, "Z347", Missing::Unknown},
        {"U.R.S.S.", "EE", 19700101, "Z135", Missing::Unknown},
        {"URSS", "EE", 19950101, "", Missing::Ceased},
        // A territory the table codes has its code under every spelling.
        {"Guyana Francese", "EE", 20000101, "Z607", Missing::Unknown},
        {"Guayana Francese", "EE", 20000101, "Z607", Missing::Unknown},
        {"Riunione", "EE", 20000101, "Z324", Missing::Unknown},
        {"Isola della Riunione", "EE", 20000101, "Z324", Missing::Unknown},
        {"Isola Riunione", "EE", 20000101, "Z324", Missing::Unknown},
        {"Isole Reunion", "EE", 20000101, "Z324", Missing::Unknown},
        {"Réunion", "EE", 20000101, "Z324", Missing::Unknown},
        {"Dominio di Gibilterra", "EE", 20000101, "Z113", Missing::Unknown},
        {"Polinesia Francese", "EE", 20000101, "Z723", Missing::Unknown},
        {"Isole della Nuova Caledonia", "EE", 20000101, "Z716", Missing::Unknown},
        {"Isola di Pitcairn", "EE", 20000101, "Z722", Missing::Unknown},
        {"Atollo di Niue", "EE", 20000101, "Z714", Missing::Unknown},
        {"Niue", "EE", 20000101, "Z714", Missing::Unknown},
        {"Isole Savage", "EE", 20000101, "Z714", Missing::Unknown},
        // A place the table of states lists without a code.
        {"Curacao", "EE", 20000101, "", Missing::NoCode},
        {"Antille Olandesi", "EE", 20000101, "Z501", Missing::Unknown},
        {"Isola di Guadalupa", "EE", 20000101, "Z508", Missing::Unknown},
        {"Isola Guadalupa", "EE", 20000101, "Z508", Missing::Unknown},
        {"Jersey", "EE", 20000101, "", Missing::NoCode},
        {"Sint Maarten", "EE", 20000101, "", Missing::NoCode},
        {"Gerusalemme", "EE", 20000101, "", Missing::NoCode},
        {"Isola di Man", "EE", 20000101, "Z122", Missing::Unknown},
        {"Guadalupa", "EE", 20000101, "Z508", Missing::Unknown},
        // States of ISTAT's list, by their names and ISTAT's forms.
        {"Serbia e Montenegro", "EE", 20050601, "Z157", Missing::Unknown},
        {"Unione Statale di Serbia e Montenegro", "EE", 20030204, "Z157", Missing::Unknown},
        {"Serbia e Montenegro", "EE", 20030203, "", Missing::Ceased},
        {"Serbia e Montenegro", "EE", 20060604, "", Missing::Ceased},
        {"Jugoslavia", "EE", 20030203, "Z118", Missing::Unknown},
        {"Yemen del Sud", "EE", 19800601, "Z250", Missing::Unknown},
        {"Repubblica Democratica Popolare dello Yemen", "EE", 19900521, "Z250", Missing::Unknown},
        {"Yemen del Sud", "EE", 19900522, "", Missing::Ceased},
        {"Repubblica Democratica Tedesca", "EE", 19800601, "Z111", Missing::Unknown},
        {"Repubblica Socialista Federale di Jugoslavia", "EE", 19800601, "Z118", Missing::Unknown},
        {"Zona del Canale di Panama", "EE", 19700601, "Z517", Missing::Unknown},
        {"Bechuanaland", "EE", 19600601, "Z304", Missing::Unknown},
        {"Tanganika", "EE", 19600601, "Z350", Missing::Unknown},
        // A short name that another state's name continues names both.
        {"Isole Vergini", "EE", 19900601, "", Missing::SeveralNames},
        {"Isole Vergini Americane", "EE", 19900601, "Z520", Missing::Unknown},
        // Territories up to the independence that ended them.
        {"Somalia Francese", "EE", 19770626, "Z346", Missing::Unknown},
        {"Somalia Francese", "EE", 19770627, "", Missing::Ceased},
        {"Isole Gilbert", "EE", 19790712, "", Missing::Ceased},
        {"Papuasia", "EE", 19750916, "", Missing::Ceased},
        {"Nuova Guinea", "EE", 19750915, "Z718", Missing::Unknown},
        {"Ifni", "EE", 19690629, "Z323", Missing::Unknown},
        {"Ifni", "EE", 19690630, "", Missing::Ceased},
        // First letters on a state's last day offer it; the day after, not.
        {"Cecoslov", "EE", 19921231, "", Missing::OnlyLetters},
        {"Cecoslov", "EE", 19930101, "", Missing::Ceased},
        // States of before on the days of their founding acts, and today's
        // state for a birth before it.
        {"DDR", "EE", 19491006, "", Missing::Ceased},
        {"DDR", "EE", 19491007, "Z111", Missing::Unknown},
        {"Germania Est", "EE", 19300101, "", Missing::Ceased},
        {"URSS", "EE", 19221229, "", Missing::Ceased},
        {"URSS", "EE", 19221230, "Z135", Missing::Unknown},
        {"Jugoslavia", "EE", 19181130, "", Missing::Ceased},
        {"Jugoslavia", "EE", 19181201, "Z118", Missing::Unknown},
        {"Cecoslovacchia", "EE", 19181027, "", Missing::Ceased},
        {"Cecoslovacchia", "EE", 19181028, "Z105", Missing::Unknown},
        {"Vietnam del Nord", "EE", 19450901, "", Missing::Ceased},
        {"Vietnam del Nord", "EE", 19450902, "Z245", Missing::Unknown},
        {"Vietnam del Sud", "EE", 19490307, "", Missing::Ceased},
        {"Vietnam del Sud", "EE", 19490308, "Z244", Missing::Unknown},
        {"Croazia", "EE", 19750101, "Z149", Missing::Unknown},
        {"Germania", "EE", 19300101, "Z112", Missing::Unknown},
    };
    for (const auto &c : cases) {
        const PlaceOfBirth p = findPlaceOfBirth(QString::fromUtf8(c.typed), QString::fromLatin1(c.province), c.bornOn);
        EXPECT_EQ(p.code, QString::fromLatin1(c.code)) << c.typed << " " << c.bornOn;
        EXPECT_EQ(p.missing, c.missing) << c.typed << " " << c.bornOn;
    }
    // The full name's hint of where the town is, and its days.
    const PlaceOfBirth reggio = findPlaceOfBirth(QStringLiteral("Reggio Emilia"), QStringLiteral("RC"), 19900101);
    ASSERT_EQ(reggio.sameName.size(), 1);
    EXPECT_EQ(reggio.sameName[0].code + ' ' + reggio.sameName[0].province, "H223 RE");
    EXPECT_EQ(findPlaceOfBirth(QStringLiteral("Poggio Caiano"), QStringLiteral("FI"), 19610101).days.value(0),
              (DaySpan{19620923, 19920415}));
    // "name/name" of two towns names both.
    const PlaceOfBirth two = findPlaceOfBirth(QStringLiteral("Bolzano/Merano"), QStringLiteral("BZ"), 20000101);
    ASSERT_EQ(two.several.size(), 2);
    EXPECT_EQ(two.several[0].code + ' ' + two.several[1].code, "A952 F132");
    const PlaceOfBirth varallo = findPlaceOfBirth(QStringLiteral("Varallo"), QStringLiteral("NO"), 19300101);
    ASSERT_EQ(varallo.several.size(), 1);
    EXPECT_EQ(varallo.several[0].code + ' ' + varallo.several[0].province, "L669 VC");
    // A name without its linking words says all its full name says.
    const auto reasons = [](const PlaceOfBirth &p) {
        QStringList all{QString::number(int(p.missing)), p.names.join(u',')};
        for (const DaySpan &d : p.days)
            all << QString::number(d.from) + u'-' + QString::number(d.to);
        for (const QList<PlaceOfBirth::Named> &named : {p.several, p.sameName})
            for (const PlaceOfBirth::Named &n : named)
                all << n.name + u' ' + n.code + u' ' + n.province;
        return all;
    };
    for (const auto &[without, full, province, day] :
         {std::tuple("Acquarica Capo", "Acquarica del Capo", "LE", 20190515),
          std::tuple("Poggio Caiano", "Poggio a Caiano", "FI", 19610101),
          std::tuple("Reggio Emilia", "Reggio nell'Emilia", "RC", 19900101)}) {
        const QStringList said =
            reasons(findPlaceOfBirth(QString::fromUtf8(without), QString::fromLatin1(province), day));
        EXPECT_EQ(said, reasons(findPlaceOfBirth(QString::fromUtf8(full), QString::fromLatin1(province), day)))
            << without;
        EXPECT_GT(said.size(), 2) << without;
    }
    // A state of the same name is no town elsewhere (Palau, a town under SS
    // from 1959, and a state).
    EXPECT_EQ(findPlaceOfBirth(QStringLiteral("Palau"), QStringLiteral("SS"), 19590407).sameName.size(), 0);
    // A state no more: its days, and the states that continued it.
    const PlaceOfBirth serbia = findPlaceOfBirth(QStringLiteral("Serbia e Montenegro"), QStringLiteral("EE"), 20100601);
    ASSERT_EQ(serbia.followedBy.size(), 1);
    EXPECT_EQ(serbia.days.value(0), (DaySpan{20030204, 20060603}));
    EXPECT_EQ(serbia.followedBy[0],
              (QStringList{QStringLiteral("REPUBBLICA DI SERBIA"), QStringLiteral("MONTENEGRO")}));
    EXPECT_EQ(serbia.precededBy, (QList<QStringList>{{}}));
    // A state not yet: the state that stood on its land before.
    const PlaceOfBirth east = findPlaceOfBirth(QStringLiteral("DDR"), QStringLiteral("EE"), 19300101);
    EXPECT_EQ(east.days, (QList<DaySpan>{{19491007, 19901002}}));
    EXPECT_EQ(east.precededBy, (QList<QStringList>{{QStringLiteral("GERMANIA")}}));
    EXPECT_EQ(east.followedBy, (QList<QStringList>{{}}));
    // Several towns abroad of the names begun: each with its own days.
    const PlaceOfBirth monte = findPlaceOfBirth(QStringLiteral("Monte"), QStringLiteral("PL"), 19800601);
    ASSERT_EQ(monte.missing, Missing::Abroad);
    ASSERT_EQ(monte.namesOfDays.size(), monte.days.size());
    for (qsizetype i = 0; i < monte.days.size(); ++i)
        EXPECT_EQ(monte.namesOfDays[i].size(), 1);
}

// Every bilingual name of the register written "name/name", on the first and
// last day of each period, under that period's province: where one
// municipality bore both names that day, that one, though another bore one
// of them (Mühlbach, Rio di Pusteria's and Riomolino's).
TEST(RegisterNames, ABilingualNameIsTheTownBearingBoth)
{
    const RegisterSteps steps;
    int asked = 0, shared = 0;
    for (const RegisterSteps::Row &row : steps.rows()) {
        if (row.other.isEmpty() || keyOf(row.name).empty() || keyOf(row.other).empty())
            continue;
        for (const int day : {row.from, std::min(row.to, 20261213)}) {
            std::set<QString> both, either;
            for (const RegisterSteps::Row &r : steps.rows())
                if (r.province == row.province && r.from <= day && day <= r.to) {
                    const std::set<std::string> names{keyOf(r.name), keyOf(r.other)};
                    if (names.contains(keyOf(row.name)) && names.contains(keyOf(row.other)))
                        both.insert(r.code);
                    else if (names.contains(keyOf(row.name)) || names.contains(keyOf(row.other)))
                        either.insert(r.code);
                }
            if (both.size() != 1)
                continue;
            ++asked;
            shared += !either.empty();
            const PlaceOfBirth p = findPlaceOfBirth(row.name + u'/' + row.other, row.province, day);
            const QString code = *both.begin();
            const std::string where = (row.name + u'/' + row.other).toStdString() + " " + std::to_string(day);
            if (steps.taxCode(code).isEmpty())
                EXPECT_EQ(p.missing, PlaceOfBirth::Missing::NoCode) << where;
            else
                EXPECT_EQ(p.code, steps.taxCode(code)) << where;
        }
    }
    EXPECT_GT(asked, 1000);
    EXPECT_GT(shared, 20);
}

// Every name of the register with a word that links two of its words (a
// preposition, alone or with an article, or the conjunction), Italian and
// second language, typed without each set of such words, under every
// province its municipality stood in, on the days around its period: at
// every step, what the steps find, a name borne that day without its
// linking words before one borne at another time, and both before a name
// that continues it. Where none answers and the name typed is none of the
// register's, it says what its one full name says.
TEST(RegisterNames, ANameWithoutItsLinkingWordsIsThatName)
{
    const RegisterSteps steps;
    int asked = 0, own = 0, told = 0;
    for (const RegisterSteps::Row &row : steps.rows())
        for (const QString &name : {row.name, row.other}) {
            if (name.isEmpty() || keyOf(name).empty())
                continue;
            const QStringList typed = namesWithoutLinks(name);
            if (typed.isEmpty())
                continue;
            QStringList provinces = steps.provinces(row.code);
            if (!provinces.contains(steps.lastProvince(row.code)))
                provinces << steps.lastProvince(row.code);
            for (const QString &t : typed)
                for (const QString &province : provinces)
                    for (const int day : daysAround(row.from, row.to)) {
                        ++asked;
                        ASSERT_NO_FATAL_FAILURE(expectTheSteps(steps, t, province, day));
                        const RegisterSteps::Answer want = steps.answer(t, province, day);
                        own += want.codes.size() == 1 && *want.codes.begin() == row.code;
                        if (want.step != 0 || steps.isName(keyOf(t)) || steps.withLinks(keyOf(t)).size() != 1)
                            continue;
                        const PlaceOfBirth got = findPlaceOfBirth(t, province, day),
                                           full = findPlaceOfBirth(name, province, day);
                        if (!full.code.isEmpty()
                            || (full.missing == PlaceOfBirth::Missing::Unknown && full.sameName.isEmpty()))
                            continue;
                        const std::string where =
                            t.toStdString() + " (" + province.toStdString() + ") " + std::to_string(day);
                        ASSERT_EQ(got.missing, full.missing) << where;
                        ASSERT_EQ(got.days, full.days) << where;
                        ASSERT_EQ(got.several.size(), full.several.size()) << where;
                        ASSERT_EQ(got.sameName.size(), full.sameName.size()) << where;
                        ++told;
                    }
        }
    EXPECT_GT(asked, 15000);
    EXPECT_GT(own, 12000);
    EXPECT_GT(told, 2500);
}
