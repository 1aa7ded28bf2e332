// What the calculator says of a place of birth that gives no code, read
// claim by claim against the rows of the national register on the day
// judged: over the names of every period, their first words and the shorter
// names they begin with, under the province of the period, the last one of
// the municipality and another; and the states' names, as written.
#include "support/qtprint.h"
#include "support/registersteps.h"
#include "tools/taxcode/placesentences.h"
#include "tools/taxcode/taxcode.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace zp;
using namespace zp::test;

namespace {

// The register's rows by name as written and by name key (the Italian and
// the second language's), and what they say of a day.
class RegisterOnADay
{
public:
    explicit RegisterOnADay(const RegisterSteps &steps)
        : steps_(steps)
        , rows_(steps.rows())
    {
        for (qsizetype i = 0; i < rows_.size(); ++i) {
            byName_[rows_[i].name].push_back(i);
            for (const QString &name : {rows_[i].name, rows_[i].other})
                if (const std::string key = keyOf(name); !key.empty())
                    byKey_[key].push_back(i);
        }
    }

    // A municipality of that name, as written, under that province that day
    // (any province where empty), with a code or (noCode) without.
    bool wasNamed(const QString &name, const QString &province, int day, std::optional<bool> noCode = {}) const
    {
        const auto it = byName_.find(name);
        return it != byName_.end() && std::any_of(it->second.begin(), it->second.end(), [&](qsizetype i) {
                   const RegisterSteps::Row &r = rows_[i];
                   return r.from <= day && day <= r.to && (province.isEmpty() || r.province == province)
                       && (!noCode || *noCode == (r.code == u"ND" || RegisterSteps::withoutCode(r.code)));
               });
    }

    // A municipality bore the name, by its key, that day (under the province
    // where one is given).
    bool keyBorne(const std::string &key, int day, const QString &province = {}) const
    {
        const auto it = byKey_.find(key);
        return it != byKey_.end() && std::any_of(it->second.begin(), it->second.end(), [&](qsizetype i) {
                   return rows_[i].from <= day && day <= rows_[i].to
                       && (province.isEmpty() || rows_[i].province == province);
               });
    }

    // A municipality bore the name, by its key, under the province at any time.
    bool keyEverUnder(const std::string &key, const QString &province) const
    {
        const auto it = byKey_.find(key);
        return it != byKey_.end() && std::any_of(it->second.begin(), it->second.end(), [&](qsizetype i) {
                   return rows_[i].province == province;
               });
    }

    // A municipality of that name under that province that day whose code,
    // or another it bore with the same land, bore the key at some time; or
    // whose code is one with the same land of a code that bore the key
    // (Siamanna, I718, made in 1974 of Siamanna-Siapiccia, I719, whose land
    // it was: not on from I719, which gave Siapiccia its part).
    bool namedThenBore(const QString &name, const QString &province, int day, const std::string &key) const
    {
        const auto named = byName_.find(name);
        const auto keyed = byKey_.find(key);
        if (named == byName_.end() || keyed == byKey_.end())
            return false;
        return std::any_of(named->second.begin(), named->second.end(), [&](qsizetype i) {
            const RegisterSteps::Row &r = rows_[i];
            // under that code, or another its municipality bore with the
            // same land
            const QStringList codes = steps_.lineage(r.code).sameLand;
            return r.from <= day && day <= r.to && r.province == province
                && std::any_of(keyed->second.begin(), keyed->second.end(), [&](qsizetype k) {
                       return rows_[k].code == r.code || codes.contains(rows_[k].code)
                           || steps_.lineage(rows_[k].code).sameLand.contains(r.code);
                   });
        });
    }

    // The name, as written in either language, stood for that code at some time.
    bool bore(const QString &name, const QString &code) const
    {
        const auto it = byKey_.find(keyOf(name));
        return it != byKey_.end()
            && std::any_of(it->second.begin(), it->second.end(), [&](qsizetype i) { return rows_[i].code == code; });
    }

    // The last days of the municipalities, through every code each bore,
    // made by `day` that bore the name, by its key, and stood under the
    // province under any name (any province, where empty); of one whose
    // land went to municipalities of its province that all left Italy
    // later, the day they left.
    std::set<int> lastDays(const std::string &key, int day, const QString &province = {}) const
    {
        std::set<int> days;
        if (const auto it = byKey_.find(key); it != byKey_.end())
            for (const qsizetype i : it->second)
                if (const RegisterSteps::Lineage l = steps_.lineage(rows_[i].code);
                    l.from <= day && (province.isEmpty() || l.provinces.contains(province)))
                    days.insert(l.landLeftOn != 0 ? l.landLeftOn : l.to);
        return days;
    }

    // A municipality that bore the name, by its key, ended on `end` and
    // gave its land to municipalities of `province` that all left Italy by
    // `left`.
    bool landLeft(const std::string &key, int end, const QString &province, int left) const
    {
        const auto it = byKey_.find(key);
        return it != byKey_.end() && std::any_of(it->second.begin(), it->second.end(), [&](qsizetype i) {
                   const RegisterSteps::Lineage l = steps_.lineage(rows_[i].code);
                   return l.to == end && l.lastProvince == province && l.landLeftOn == left;
               });
    }

    const std::map<std::string, std::vector<qsizetype>> &keys() const { return byKey_; }

    // A name of the key, as written.
    QString shownOf(const std::string &key) const
    {
        const RegisterSteps::Row &r = rows_[byKey_.at(key).front()];
        return keyOf(r.name) == key ? r.name : r.other;
    }

private:
    const RegisterSteps &steps_;
    const QList<RegisterSteps::Row> &rows_;
    std::map<QString, std::vector<qsizetype>> byName_;
    std::map<std::string, std::vector<qsizetype>> byKey_;
};

// "fino al 15 settembre 1947 e fino all'8 ...": the days, as yyyymmdd.
std::set<int> daysUntil(const QString &text)
{
    static const QStringList months = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                       "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    static const QRegularExpression until(QStringLiteral("fino a(?:l |ll')(\\d+)°? (\\w+) (\\d{4})"));
    std::set<int> days;
    for (auto m = until.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch d = m.next();
        days.insert(d.captured(3).toInt() * 10000 + int(months.indexOf(d.captured(2)) + 1) * 100
                    + d.captured(1).toInt());
    }
    return days;
}

// "A", "A e B", "A, B e C", "A, B e altri 3": the parts, without "altri N".
QStringList parts(const QString &list, bool *others = nullptr)
{
    // Split at ", " and " e " outside brackets: "(codice H988, poi SAN
    // MARTINO IN BADIA)" is one part's.
    QStringList out{QString()};
    int depth = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        depth += list[i] == u'(' ? 1 : list[i] == u')' ? -1 : 0;
        const QStringView from = QStringView(list).mid(i);
        if (depth == 0 && (from.startsWith(u", ") || from.startsWith(u" e "))) {
            out << QString();
            i += from.startsWith(u", ") ? 1 : 2;
        } else {
            out.last() += list[i];
        }
    }
    const bool more = out.last().startsWith(QStringLiteral("altri "));
    if (more)
        out.removeLast();
    if (others)
        *others = more;
    return out;
}

// A question and what it was told, for the messages of a failed claim.
struct Asked {
    QString typed, province;
    int day;
    QString said;

    std::string where() const
    {
        return typed.toStdString() + " (" + province.toStdString() + ") " + std::to_string(day) + ": "
            + said.toStdString();
    }
};

// "NAME (PP)" parts: each a municipality under that province that day, under
// another than the one typed where `elsewhere`; "era un Comune" for one,
// "erano Comuni" for more, "di altre Province" where they stood under more
// than one. Returns how many claims it read.
int expectMunicipalities(const RegisterOnADay &reg, const Asked &a, const QString &list, const QString &were)
{
    static const QRegularExpression withProvince(QStringLiteral("^(.+) \\(([A-Z]{2})\\)$"));
    bool others = false;
    const QStringList named = parts(list, &others);
    std::set<QString> provinces;
    for (const QString &n : named) {
        const QRegularExpressionMatch m = withProvince.match(n);
        EXPECT_TRUE(m.hasMatch()) << a.where();
        if (!m.hasMatch())
            continue;
        EXPECT_TRUE(reg.wasNamed(m.captured(1), m.captured(2), a.day)) << n.toStdString() << " in " << a.where();
        provinces.insert(m.captured(2));
    }
    const bool plural = named.size() > 1 || others;
    EXPECT_TRUE(were.startsWith(plural ? QStringLiteral("erano Comuni") : QStringLiteral("era un Comune")))
        << a.where();
    if (were.endsWith(QStringLiteral("Provincia")) || were.endsWith(QStringLiteral("Province"))) {
        EXPECT_FALSE(provinces.contains(a.province)) << a.where();
        EXPECT_EQ(were.endsWith(QStringLiteral("di altre Province")), provinces.size() > 1) << a.where();
    }
    return int(named.size());
}

// Reads every claim of one message; returns how many it read, and counts
// the message's kind.
int expectClaimsHold(const RegisterOnADay &reg, const Asked &a, std::map<std::string, int> &kinds)
{
    const std::string typedKey = keyOf(a.typed);
    const QString said = a.said.section(QStringLiteral("\n\n"), 0, 0);
    const QString head = a.typed + QStringLiteral(" (") + a.province + u')';
    EXPECT_TRUE(said.startsWith(head)) << a.where();
    const QString rest = said.mid(head.size());
    int claims = 0;

    static const QRegularExpression otherProvince(
        QStringLiteral("^ alla data di nascita ((?:era|erano) [^:]+): l'archivio dei comuni dell'Anagrafe "
                       "nazionale registra a quella data (.+)\\.$"));
    static const QRegularExpression notThatDay(
        QStringLiteral("^ non era un Comune( della Provincia)? alla data di nascita: [^.]+\\.( L'archivio .*)?$"));
    static const QRegularExpression partOf(
        QStringLiteral("^ non è il nome completo di un Comune( della Provincia)?: l'archivio dei comuni dell'Anagrafe "
                       "nazionale registra (.+?)\\.( L'archivio .*)?$"));
    static const QRegularExpression letters(QStringLiteral(
        "^ non è il nome di un Comune( della Provincia)?: sono solo le prime lettere di (.+?)\\.( L'archivio .*)?$"));
    static const QRegularExpression sameName(QStringLiteral("^ L'archivio dei comuni dell'Anagrafe nazionale registra "
                                                            "(.+), che alla data di nascita ((?:era|erano) .+)\\.$"));
    static const QRegularExpression notNames(
        QStringLiteral("^(.+), che (?:non era il nome di un Comune|non erano nomi di Comuni) alla data di nascita$"));
    static const QRegularExpression calledThen(
        QStringLiteral("^(.+), Comune che (?:alla data di nascita|a quella data) si chiamava (.+) \\((?:codice "
                       "([A-Z][0-9]{3})|senza codice)\\)$"));
    static const QRegularExpression wereThen(
        QStringLiteral("^(.+), che (?:alla data di nascita|a quella data) ((?:era|erano) .+)$"));
    static const QRegularExpression several(QStringLiteral("^ può indicare più Comuni alla data di nascita: (.+)\\.$"));
    static const QRegularExpression told(
        QStringLiteral("^(.+?)(?: \\((senza codice|codice ([A-Z][0-9]{3}))(?:, poi .+)?\\))?$"));
    static const QRegularExpression noCode(
        QStringLiteral("^ alla data di nascita era il Comune di (.+), che l'archivio .* registra senza codice"));
    static const QRegularExpression abroad(
        QStringLiteral("^ alla data di nascita non era in Italia: l'archivio dei comuni dell'Anagrafe nazionale "
                       "(?:lo registra come Comune|registra (.+) come Comun[ei]) (fino a.+), quando il (?:suo|loro) "
                       "territorio passò a un altro Stato\\.( L'archivio .*)?$"));
    // "fino al 30 ottobre 1924, quando il suo territorio passò ad altri
    // Comuni della Provincia FU, e registra quei Comuni fino al ...".
    static const QRegularExpression byLand(
        QStringLiteral("(fino a[^,]+), quando il suo territorio passò ad altri Comuni della Provincia ([A-Z]{2}), e "
                       "registra quei Comuni (fino a[^,]+?)(?=, quando| e fino|$)"));
    static const QRegularExpression nowhere(
        QStringLiteral("^ non è il nome di un Comune della Provincia: l'archivio dei comuni dell'Anagrafe nazionale "
                       "non lo registra nella Provincia in nessun periodo\\.( L'archivio .*)?$"));

    // Municipalities that all ended, before the day, on a day their land
    // left Italy.
    const auto abroadThen = [&a](const std::set<int> &ends) {
        return !ends.empty()
            && std::all_of(ends.begin(), ends.end(), [&a](int end) { return leftItalyOn(end) && end < a.day; });
    };

    // The municipalities elsewhere that bore the typed name that day.
    const auto sameNameClaims = [&](const QString &tail) {
        const QRegularExpressionMatch m = sameName.match(tail);
        EXPECT_TRUE(m.hasMatch()) << a.where();
        claims += expectMunicipalities(reg, a, m.captured(1), m.captured(2));
        // "NAME (PP)": that name, or one it is without its linking words.
        for (const QString &n : parts(m.captured(1))) {
            const QStringList without = namesWithoutLinks(n.chopped(5));
            const bool named =
                std::any_of(without.begin(), without.end(), [&](const QString &w) { return keyOf(w) == typedKey; });
            EXPECT_TRUE(reg.keyBorne(named ? keyOf(n.chopped(5)) : typedKey, a.day, n.right(3).left(2))) << a.where();
        }
    };

    // What is said of the typed name itself: no municipality bore it that
    // day (under the province typed, where the sentence says so); where one
    // elsewhere did, which.
    const auto typedNameClaims = [&](bool ofTheProvince, const QString &tail) {
        EXPECT_FALSE(reg.keyBorne(typedKey, a.day, ofTheProvince ? a.province : QString())) << a.where();
        EXPECT_EQ(ofTheProvince, !tail.isEmpty()) << a.where();
        ++claims;
        if (!tail.isEmpty())
            sameNameClaims(tail);
    };

    const QRegularExpressionMatch inOther = otherProvince.match(rest), inPart = partOf.match(rest),
                                  inNotThatDay = notThatDay.match(rest), inLetters = letters.match(rest),
                                  inSeveral = several.match(rest), inNoCode = noCode.match(rest),
                                  inNowhere = nowhere.match(rest), inAbroad = abroad.match(rest);
    if (inOther.hasMatch()) {
        ++kinds["altra Provincia"];
        claims += expectMunicipalities(reg, a, inOther.captured(2), inOther.captured(1));
        // Each is the municipality the typed name stood for, at some time.
        static const QRegularExpression withProvince(QStringLiteral("^(.+) \\(([A-Z]{2})\\)$"));
        for (const QString &n : parts(inOther.captured(2))) {
            const QRegularExpressionMatch m = withProvince.match(n);
            EXPECT_TRUE(reg.namedThenBore(m.captured(1), m.captured(2), a.day, typedKey))
                << n.toStdString() << " in " << a.where();
        }
    } else if (inNotThatDay.hasMatch()) {
        ++kinds[inNotThatDay.hasCaptured(2) ? "non era un Comune, e il nome altrove" : "non era un Comune"];
        typedNameClaims(inNotThatDay.hasCaptured(1), inNotThatDay.captured(2));
        EXPECT_FALSE(abroadThen(reg.lastDays(typedKey, a.day, a.province))) << a.where();
    } else if (inPart.hasMatch()) {
        ++kinds[inPart.hasCaptured(3) ? "nome completo, e il nome altrove" : "nome completo"];
        typedNameClaims(inPart.hasCaptured(1), inPart.captured(3));
        // "A, che non era il nome di un Comune alla data di nascita, e B
        // (PP), che a quella data era un Comune di un'altra Provincia".
        const QStringList saidParts = inPart.captured(2).split(QStringLiteral(", e "));
        for (const QString &part : saidParts) {
            if (const QRegularExpressionMatch n = notNames.match(part); n.hasMatch()) {
                ++kinds["non erano nomi"];
                // Names of towns then abroad alone are said so, not these.
                std::set<int> ends;
                for (const QString &name : parts(n.captured(1)))
                    ends.merge(reg.lastDays(keyOf(name), a.day));
                EXPECT_FALSE(saidParts.size() == 1 && abroadThen(ends)) << a.where();
                for (const QString &name : parts(n.captured(1))) {
                    EXPECT_FALSE(reg.keyBorne(keyOf(name), a.day)) << name.toStdString() << " in " << a.where();
                    EXPECT_TRUE(keyOf(name).starts_with(typedKey)) << a.where();
                    ++claims;
                }
            } else if (const QRegularExpressionMatch c = calledThen.match(part); c.hasMatch()) {
                // A later name of a municipality that stood under the
                // province that day by another.
                ++kinds["si chiamava"];
                EXPECT_TRUE(keyOf(c.captured(1)).starts_with(typedKey)) << a.where();
                EXPECT_FALSE(reg.keyBorne(keyOf(c.captured(1)), a.day, a.province)) << a.where();
                EXPECT_TRUE(reg.wasNamed(c.captured(2), a.province, a.day, !c.hasCaptured(3))) << a.where();
                if (c.hasCaptured(3)) {
                    EXPECT_TRUE(reg.bore(c.captured(1), c.captured(3))) << a.where();
                    EXPECT_TRUE(reg.bore(c.captured(2), c.captured(3))) << a.where();
                }
                ++claims;
            } else if (const QRegularExpressionMatch w = wereThen.match(part); w.hasMatch()) {
                ++kinds["nomi altrove"];
                claims += expectMunicipalities(reg, a, w.captured(1), w.captured(2));
            } else {
                ADD_FAILURE() << "unread: " << part.toStdString() << " in " << a.where();
            }
        }
    } else if (inLetters.hasMatch()) {
        ++kinds[inLetters.hasCaptured(3) ? "prime lettere, e il nome altrove" : "prime lettere"];
        typedNameClaims(inLetters.hasCaptured(1), inLetters.captured(3));
        for (const QString &name : parts(inLetters.captured(2))) {
            const std::string key = keyOf(name);
            EXPECT_TRUE(key.size() > typedKey.size() && key.starts_with(typedKey)) << a.where();
            ++claims;
        }
    } else if (inSeveral.hasMatch()) {
        ++kinds["più Comuni"];
        // Each a municipality that day; one without a code said so.
        for (const QString &n : parts(inSeveral.captured(1))) {
            const QRegularExpressionMatch t = told.match(n);
            const bool without = t.captured(2) == u"senza codice";
            kinds["senza codice"] += without;
            EXPECT_TRUE(reg.wasNamed(t.captured(1), QString(), a.day, without))
                << n.toStdString() << " in " << a.where();
            ++claims;
        }
    } else if (inNowhere.hasMatch()) {
        // No municipality of the province ever bore the name.
        ++kinds[inNowhere.hasCaptured(1) ? "mai nella Provincia, e il nome altrove" : "mai nella Provincia"];
        EXPECT_FALSE(reg.keyEverUnder(typedKey, a.province)) << a.where();
        // Nor was the town abroad then under a name it bore elsewhere.
        EXPECT_FALSE(abroadThen(reg.lastDays(typedKey, a.day, a.province))) << a.where();
        ++claims;
        if (inNowhere.hasCaptured(1))
            sameNameClaims(inNowhere.captured(1));
    } else if (inAbroad.hasMatch()) {
        // The typed name, or the names it begins by whole words, stood for
        // municipalities whose last record ends, before the day, on a day
        // their land left Italy, and none bore it that day.
        ++kinds["non era in Italia"];
        EXPECT_FALSE(reg.keyBorne(typedKey, a.day, a.province)) << a.where();
        // A municipality whose land went to others of its province: its
        // end, and the day those left, as the register has them.
        QString ends2 = inAbroad.captured(2);
        for (auto m = byLand.globalMatch(ends2); m.hasNext();) {
            const QRegularExpressionMatch l = m.next();
            ++kinds["non era in Italia, per i Comuni della Provincia"];
            const int end = *daysUntil(l.captured(1)).begin(), left = *daysUntil(l.captured(3)).begin();
            bool borne = false;
            for (const QString &name : inAbroad.hasCaptured(1) ? parts(inAbroad.captured(1)) : QStringList{a.typed})
                borne = borne || reg.landLeft(keyOf(name), end, l.captured(2), left);
            EXPECT_TRUE(borne) << a.where();
            ++claims;
        }
        ends2.remove(QRegularExpression(QStringLiteral("fino a[^,]+, quando il suo territorio passò ad altri Comuni "
                                                       "della Provincia [A-Z]{2}, e registra quei Comuni ")));
        const std::set<int> until = daysUntil(ends2);
        EXPECT_FALSE(until.empty()) << a.where();
        for (const int day : until)
            EXPECT_TRUE(leftItalyOn(day) && day < a.day) << a.where();
        std::set<int> ends;
        if (inAbroad.hasCaptured(1)) {
            for (const QString &name : parts(inAbroad.captured(1))) {
                const std::string key = keyOf(name);
                EXPECT_TRUE(key.size() > typedKey.size() && key.starts_with(typedKey)) << a.where();
                EXPECT_FALSE(reg.keyBorne(key, a.day)) << name.toStdString() << " in " << a.where();
                ends.merge(reg.lastDays(key, a.day));
                ++claims;
            }
        } else {
            ends = reg.lastDays(typedKey, a.day, a.province);
            ++claims;
        }
        EXPECT_TRUE(std::includes(until.begin(), until.end(), ends.begin(), ends.end())) << a.where();
        if (inAbroad.hasCaptured(3))
            sameNameClaims(inAbroad.captured(3));
    } else if (inNoCode.hasMatch()) {
        ++kinds["il Comune senza codice"];
        EXPECT_TRUE(reg.wasNamed(inNoCode.captured(1), QString(), a.day, true)) << a.where();
        ++claims;
    } else {
        ADD_FAILURE() << "unread: " << a.where();
    }
    return claims;
}

} // namespace

// Every name of every period (and its second language's), its first word
// and first two words, and each shorter name of the register its key
// begins with, under every province the municipality stood in and the next
// period's, on the period's first, middle and last day and the days
// either side, from 1900 on (the register's records before are incomplete
// and a birth before its first record is judged on that record's day). A
// code with "####" or "*****" always comes with a sentence, and each claim
// of it holds on the day judged. Every kind of sentence is met.
TEST(PlaceSentences, EveryClaimHoldsOnTheDayJudged)
{
    const RegisterSteps steps;
    const RegisterOnADay reg(steps);
    std::set<std::string> keys;
    for (const auto &[key, rows] : reg.keys())
        keys.insert(key);
    std::set<std::tuple<QString, QString, int>> asked;
    int sentences = 0, claims = 0;
    std::map<std::string, int> kinds;
    const auto ask = [&](const QString &typed, const QString &province, int day) {
        if (day < 19000101 || day > 20261213 || keyOf(typed).empty() || typed.contains(u'.')
            || !asked.emplace(typed, province, day).second)
            return;
        const TaxCodeInput in{
            QStringLiteral("Rossi"),    QStringLiteral("Mario"),          QStringLiteral("M"),         typed, province,
            QString::number(day % 100), QString::number(day / 100 % 100), QString::number(day / 10000)};
        const TaxCodeResult r = computeTaxCode(in, QDate(2026, 12, 13));
        const bool noCode = r.code->contains(u'#') || r.code->contains(u'*');
        ASSERT_EQ(noCode, !r.messages.isEmpty())
            << typed.toStdString() << " (" << province.toStdString() << ") " << day;
        if (!noCode)
            return;
        ++sentences;
        const int judged = steps.answer(typed, province, day).day;
        claims += expectClaimsHold(reg, {typed, province, judged, r.messages.first().text}, kinds);
    };
    const QList<RegisterSteps::Row> &rows = steps.rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RegisterSteps::Row &row = rows[i];
        QStringList typed;
        for (const QString &name : {row.name, row.other}) {
            if (name.isEmpty())
                continue;
            typed << name;
            const QStringList words = name.split(QRegularExpression(QStringLiteral("[ -]")), Qt::SkipEmptyParts);
            if (words.size() > 1)
                typed << words[0];
            if (words.size() > 2)
                typed << words[0] + u' ' + words[1];
            // The names of the register this one's key begins with.
            const std::string key = keyOf(name);
            for (size_t n = 3; n < key.size(); ++n)
                if (keys.contains(key.substr(0, n)))
                    typed << reg.shownOf(key.substr(0, n));
        }
        const QDate first = dateOf(row.from), last = dateOf(std::min(row.to, 20261213));
        QList<int> days = {dayOf(first.addDays(-1)), row.from, dayOf(first.addDays(first.daysTo(last) / 2)),
                           dayOf(last), dayOf(last.addDays(1))};
        // A municipality that ended, through every code it bore, the day its
        // land left Italy, or whose land went to others of its province that
        // all so ended: also long after.
        const RegisterSteps::Lineage lineage = steps.lineage(row.code);
        if (lineage.abroadAfter() != 0) {
            const QDate ceded = dateOf(lineage.abroadAfter());
            days << dayOf(ceded.addDays(21)) << dayOf(ceded.addYears(1)) << dayOf(ceded.addYears(30));
        }
        // That day's, every other the municipality stood in under any code,
        // and a wrong one.
        QStringList provinces = lineage.provinces;
        if (const QString &other = rows[(i + 1) % rows.size()].province; !provinces.contains(other))
            provinces << other;
        for (const QString &t : typed)
            for (const QString &province : provinces)
                for (const int day : days)
                    ask(t, province, day);
    }
    EXPECT_GT(sentences, 10000);
    EXPECT_GT(claims, sentences);
    for (const char *kind :
         {"altra Provincia", "non era un Comune", "non era un Comune, e il nome altrove", "si chiamava",
          "nome completo", "nome completo, e il nome altrove", "non erano nomi", "nomi altrove", "prime lettere",
          "prime lettere, e il nome altrove", "più Comuni", "senza codice", "il Comune senza codice",
          "mai nella Provincia", "mai nella Provincia, e il nome altrove", "non era in Italia",
          "non era in Italia, per i Comuni della Provincia"})
        EXPECT_GT(kinds[kind], 0) << kind;
}

// Every beginning of every state's name and of every key the municipality
// table holds for a state, under EE: the states a sentence lists are named
// as written (the register's table of states, ISTAT's names whole and
// short, the common names, the names of the states of before, the table's
// keys written out), never by a table's key; none is said to be no state;
// and each, typed, is a state.
TEST(PlaceSentences, StatesAreListedByTheirWrittenNames)
{
    std::set<QString> written;
    QStringList withCommas;        // ISTAT's forms, which a list holds whole
    std::set<QString> agencyCoded; // places the table lists without a code and the Agenzia's table codes
    for (const QStringList &c : dataLines("agency-codes.tsv"))
        if (c.value(1) == u"EE")
            agencyCoded.insert(c[0]);
    for (const QStringList &c : dataLines("foreign-states.tsv"))
        if (c.size() > 2 && (!c[2].isEmpty() || agencyCoded.contains(c[0]))) {
            written.insert({c[0], c[1], c[1].section(QRegularExpression(QStringLiteral(",| \\(")), 0, 0)});
            // The name of before ISTAT gives in brackets: "(ex Zaire)".
            if (const auto ex = QRegularExpression(QStringLiteral("\\(ex ([^)]+)\\)")).match(c[1]); ex.hasMatch())
                written.insert(ex.captured(1));
            if (c[1].contains(QStringLiteral(", ")))
                withCommas << c[1].toUpper(); // as lists write states
        }
    for (const QStringList &c : dataLines("foreign-state-names.tsv"))
        written.insert(c[0]);
    for (const QStringList &c : dataLines("former-states.tsv")) {
        written.insert(c[1]);
        if (!c[2].isEmpty())
            written.insert(c[2]); // ISTAT's name
    }
    for (const QStringList &c : dataLines("state-keys.tsv"))
        written.insert(c[1]);
    std::set<QString> typed;
    const auto beginnings = [&typed](const QString &name) {
        for (qsizetype n = 1; n <= name.size(); ++n)
            typed.insert(name.left(n));
    };
    for (const QString &w : written)
        beginnings(w);
    for (const QStringList &c : dataLines("municipalities.tsv"))
        if (c.size() > 3 && c[3] == u"EE")
            beginnings(c[2]);

    std::set<QString> writtenInCapitals;
    for (const QString &w : written)
        writtenInCapitals.insert(w.toUpper());
    const auto said = [](const QString &place) {
        const TaxCodeResult r =
            computeTaxCode(TaxCodeInput{"Rossi", "Mario", "M", place, "EE", "15", "6", "1990"}, QDate(2026, 12, 13));
        return r.messages.isEmpty() ? QString() : r.messages.first().text.section(QStringLiteral("\n\n"), 0, 0);
    };
    static const QRegularExpression list(
        QStringLiteral("(?:sono solo le prime lettere di|può indicare più Stati alla data di nascita:) (.+)\\.$"));
    static const QRegularExpression toldApart(QStringLiteral(" \\((?:senza codice|codice [A-Z][0-9]{3})(?:, .+)?\\)$"));
    int lists = 0;
    std::set<QString> listed;
    for (const QString &t : typed) {
        if (municipalityNameKey(t).isEmpty())
            continue;
        const QString answer = said(t);
        EXPECT_FALSE(answer.contains(QStringLiteral("non è tra i nomi di Stato"))) << t.toStdString();
        const QRegularExpressionMatch m = list.match(answer);
        if (!m.hasMatch())
            continue;
        ++lists;
        // ISTAT's forms hold ", ": each stands whole for the parts.
        QString names = m.captured(1);
        for (qsizetype i = 0; i < withCommas.size(); ++i)
            names.replace(QRegularExpression(QStringLiteral("(^|, | e )") + QRegularExpression::escape(withCommas[i])
                                             + QStringLiteral("(?=, | e |$)")),
                          QStringLiteral("\\1#%1#").arg(i));
        // Each state once, in the capitals the register writes states in.
        std::set<QString> codes;
        for (QString name : parts(names)) {
            if (name.startsWith(u'#'))
                name = withCommas[name.section(u'#', 1, 1).toInt()];
            name.remove(toldApart);
            EXPECT_EQ(name, name.toUpper()) << t.toStdString();
            EXPECT_TRUE(writtenInCapitals.contains(name)) << name.toStdString() << " for " << t.toStdString();
            listed.insert(name);
            if (const QString code = findPlaceOfBirth(name, QStringLiteral("EE"), 19900615).code; !code.isEmpty()) {
                EXPECT_TRUE(codes.insert(code).second) << code.toStdString() << " twice for " << t.toStdString();
            }
        }
    }
    for (const QString &name : listed) {
        const QString answer = said(name);
        EXPECT_TRUE(answer.isEmpty() || answer.contains(QStringLiteral("può indicare più Stati")))
            << name.toStdString() << ": " << answer.toStdString();
    }
    EXPECT_GT(lists, 500);
    for (const char *state : {"CECOSLOVACCHIA", "GERMANIA EST", "ISOLA DI PASQUA", "UNIONE SOVIETICA"})
        EXPECT_TRUE(listed.contains(QString::fromUtf8(state))) << state;
}

// Each reason alone, from a place the search could give: the sentence the
// calculator shows for it, whole, and the box the cursor goes to.
TEST(PlaceSentences, EachReasonHasItsOwnSentence)
{
    using Missing = PlaceOfBirth::Missing;
    const auto place = [](Missing why) {
        PlaceOfBirth p;
        p.missing = why;
        return p;
    };
    const PlaceOfBirth::Named biscari{"BISCARI", "A014", "ACATE", "RG"}, alba{"ALBA", "A124", "", "CN"},
        castello{"CASTELLO", "C183", "CASTEL CONDINO", "TN"}, other{"CASTELLO", "C182", "", "TN"};
    PlaceOfBirth nowhere = place(Missing::Unknown), elsewhere = place(Missing::OtherProvince),
                 without = place(Missing::NoCode), notThen = place(Missing::NotThatDay),
                 several = place(Missing::SeveralNames), partOf = place(Missing::PartOfNames),
                 letters = place(Missing::OnlyLetters), made = place(Missing::NotThatDay),
                 ceded = place(Missing::Abroad), cededNames = place(Missing::Abroad),
                 noProvince = place(Missing::NoProvince), gone = place(Missing::Ceased),
                 territory = place(Missing::NoCode), disputed = place(Missing::NoCode), notYet = place(Missing::Ceased);
    nowhere.sameName = {alba};
    elsewhere.several = {biscari, alba};
    without.names = {"CARAVINO"};
    territory.names = {"CURACAO"};
    territory.several = {{"PAESI BASSI", "Z126", "", "EE"}};
    disputed.names = {"GERUSALEMME"};
    notThen.days = {{18610317, 19290311}, {19290312, 19300101}, {19340927, 99991231}};
    several.several = {castello, other};
    partOf.names = {"TIARNO DI SOPRA"};
    partOf.renamed = {{"CASTEL CONDINO", castello}};
    letters.names = {"VIETNAM", "VIETNAM DEL NORD"};
    made.days = {{19950408, 99991231}};
    ceded.days = {{19210105, 19470915}};
    cededNames.names = {"ISOLA D'ISTRIA", "ISOLA DI LUSSINO"};
    cededNames.days = {{19210105, 19770403}, {19230208, 19470915}};
    cededNames.sameName = {alba};
    noProvince.sameName = {{"ROMA", "H501", "", "RM"}};
    gone.names = {"VIETNAM DEL NORD", "JUGOSLAVIA"};
    gone.days = {{0, 19760701}, {0, 20030203}};
    notYet.names = {"GERMANIA EST"};
    notYet.days = {{19491007, 19901002}};
    notYet.followedBy = {{}};
    notYet.precededBy = {{"GERMANIA"}};
    const QString archive = QStringLiteral("l'archivio dei comuni dell'Anagrafe nazionale");
    const struct {
        TaxCodeMessage (*say)(const PlaceAsked &, const PlaceOfBirth &);
        PlaceAsked asked;
        PlaceOfBirth p;
        QString text;
        const char *focus;
    } cases[] = {
        {placesentence::notInProvince,
         {"Alba", "CE"},
         nowhere,
         "Alba (CE) non è il nome di un Comune della Provincia: " + archive
             + " non lo registra nella Provincia in nessun periodo. L'archivio dei comuni dell'Anagrafe nazionale "
               "registra ALBA (CN), che alla data di nascita era un Comune di un'altra Provincia.\n\nIndicare il "
               "nome completo del Comune di nascita o la sigla della Provincia del Comune alla data di nascita.",
         "txtComune"},
        {placesentence::notInProvince,
         {"Atlantide", "EE"},
         place(Missing::Unknown),
         "Atlantide (EE) non è tra i nomi di Stato che il programma conosce.\n\nIndicare il nome italiano "
         "completo dello Stato di nascita.",
         "txtComune"},
        {placesentence::otherProvince,
         {"Acate", "SR"},
         elsewhere,
         "Acate (SR) alla data di nascita erano Comuni di altre Province: " + archive
             + " registra a quella data BISCARI (RG) e ALBA (CN).\n\nIndicare la sigla della Provincia del Comune "
               "alla data di nascita.",
         "txtProv"},
        {placesentence::listedWithoutCode,
         {"Caravino", "TO"},
         without,
         "Caravino (TO) alla data di nascita era il Comune di CARAVINO, che " + archive
             + " registra senza codice: il codice fiscale non può indicare il Comune di nascita.",
         "txtComune"},
        {placesentence::listedWithoutCode,
         {"Curacao", "EE"},
         territory,
         "Curacao (EE): la tabella degli Stati esteri dell'Anagrafe nazionale registra CURACAO senza un codice "
         "proprio: nel codice fiscale lo indica il codice di PAESI BASSI (Z126).\n\nIndicare PAESI BASSI e, come "
         "Provincia, la sigla EE.",
         "txtComune"},
        {placesentence::listedWithoutCode,
         {"Gerusalemme", "EE"},
         disputed,
         "Gerusalemme (EE): la tabella degli Stati esteri dell'Anagrafe nazionale registra GERUSALEMME senza un "
         "codice proprio.\n\nIndicare lo Stato di cui faceva parte il luogo di nascita alla data di nascita.",
         "txtComune"},
        {placesentence::notThatDay,
         {"Stia", "AR"},
         notThen,
         "Stia (AR) non era un Comune alla data di nascita: " + archive
             + " lo registra come Comune dal 17 marzo 1861 al 1° gennaio 1930 e dal 27 settembre 1934 a oggi.\n\n"
               "Indicare il Comune di cui faceva parte il luogo di nascita alla data di nascita.",
         "txtComune"},
        {placesentence::notThatDay,
         {"Due Carrare", "PD"},
         made,
         "Due Carrare (PD) non era un Comune alla data di nascita: " + archive
             + " lo registra come Comune dall'8 aprile 1995 a oggi.\n\nIndicare il Comune di cui faceva parte il "
               "luogo di nascita alla data di nascita.",
         "txtComune"},
        {placesentence::abroad,
         {"Pola", "PL"},
         ceded,
         "Pola (PL) alla data di nascita non era in Italia: " + archive
             + " lo registra come Comune fino al 15 settembre 1947, quando il suo territorio passò a un altro "
               "Stato.\n\nIndicare lo Stato estero di nascita e, come Provincia, la sigla EE.",
         "txtComune"},
        {placesentence::abroad,
         {"Isola", "PL"},
         cededNames,
         "Isola (PL) alla data di nascita non era in Italia: " + archive
             + " registra ISOLA D'ISTRIA e ISOLA DI LUSSINO come Comuni fino al 3 aprile 1977 e fino al 15 settembre "
               "1947, quando il loro territorio passò a un altro Stato. L'archivio dei comuni dell'Anagrafe nazionale "
               "registra ALBA (CN), che alla data di nascita era un Comune di un'altra Provincia.\n\nIndicare lo "
               "Stato estero di nascita e, come Provincia, la sigla EE, o la sigla della Provincia del Comune alla "
               "data di nascita.",
         "txtComune"},
        {placesentence::noProvince,
         {"Roma", "XX"},
         noProvince,
         "Roma (XX) non indica una Provincia: " + archive
             + " non registra nessun Comune in una Provincia con la sigla XX. L'archivio dei comuni dell'Anagrafe "
               "nazionale registra ROMA (RM), che alla data di nascita era un Comune di un'altra Provincia.\n\n"
               "Indicare la sigla della Provincia del Comune alla data di nascita.",
         "txtProv"},
        {placesentence::severalNames,
         {"Castello", "TN"},
         several,
         "Castello (TN) può indicare più Comuni alla data di nascita: CASTELLO (codice C183, poi CASTEL CONDINO) e "
         "CASTELLO (codice C182).\n\nIndicare il nome completo del Comune di nascita.",
         "txtComune"},
        {placesentence::partOfNames,
         {"Castel", "TN"},
         partOf,
         "Castel (TN) non è il nome completo di un Comune: " + archive
             + " registra TIARNO DI SOPRA, che non era il nome di un Comune alla data di nascita, e CASTEL CONDINO, "
               "Comune che a quella data si chiamava CASTELLO (codice C183).\n\nIndicare il Comune di cui faceva "
               "parte il luogo di nascita alla data di nascita.",
         "txtComune"},
        {placesentence::onlyLetters,
         {"Vie", "EE"},
         letters,
         "Vie (EE) non è il nome di uno Stato: sono solo le prime lettere di VIETNAM e VIETNAM DEL NORD.\n\n"
         "Indicare il nome completo dello Stato di nascita.",
         "txtComune"},
        {placesentence::ceased,
         {"Vi", "EE"},
         gone,
         "Vi (EE) alla data di nascita non indicava uno Stato esistente: VIETNAM DEL NORD esisteva fino al 1° luglio "
         "1976 e JUGOSLAVIA esisteva fino al 3 febbraio 2003.\n\nIndicare lo Stato di cui faceva parte il luogo di "
         "nascita alla data di nascita.",
         "txtComune"},
        {placesentence::ceased,
         {"DDR", "EE"},
         notYet,
         "DDR (EE) alla data di nascita non indicava uno Stato esistente: GERMANIA EST esisteva dal 7 ottobre 1949 al "
         "2 ottobre 1990 (alla data di nascita lo Stato era GERMANIA).\n\nIndicare lo Stato di cui faceva parte il "
         "luogo di nascita alla data di "
         "nascita.",
         "txtComune"},
    };
    for (const auto &c : cases) {
        const TaxCodeMessage said = c.say(c.asked, c.p);
        EXPECT_EQ(said.text, c.text);
        EXPECT_EQ(said.focus, c.focus) << c.text.toStdString();
        EXPECT_EQ(said.title, "Zelvano Pro - Dati inesatti");
        // The one the calculator calls for the reason is this one.
        EXPECT_EQ(placeWithoutCode(c.asked, c.p).text, said.text);
    }
}
