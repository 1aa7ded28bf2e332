#pragma once
// The place-of-birth steps taken the plain way over the rows of the data
// folder's files, for the search to be judged against: which municipalities
// answer a typed name under a province on a day, and the postal code and
// prefix that are each one's own.
#include "municipalities/key/namekey.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zp::test {

inline constexpr int kOpenDay = 99991231;

// The days the lands that joined Italy after the First World War came into
// the register: Trentino-Alto Adige, Venezia Giulia, Fiume.
inline constexpr int kJoinedItaly[] = {19201016, 19210105, 19240309};

// The days the register ends the municipalities whose land left Italy: the
// peace treaty of 1947 (Istria, Fiume, Zara, Tenda, Briga), the Osimo
// treaty for the zone B of Trieste.
inline constexpr int kLeftItaly[] = {19470915, 19770403};

inline bool leftItalyOn(int day)
{
    return std::find(std::begin(kLeftItaly), std::end(kLeftItaly), day) != std::end(kLeftItaly);
}

// A first record before 1900, or on a day a land joined Italy, says nothing
// of the days before it.
inline bool saysNothingBefore(int firstDay)
{
    return firstDay < 19000101
        || std::find(std::begin(kJoinedItaly), std::end(kJoinedItaly), firstDay) != std::end(kJoinedItaly);
}

// The data lines of a tab-separated file of the data folder, as cells.
inline QList<QStringList> dataLines(const char *file)
{
    QFile f(QStringLiteral(ZP_SOURCE_DIR "/data/") + QLatin1StringView(file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> lines;
    f.readLine(); // the header
    while (!f.atEnd())
        lines << QString::fromUtf8(f.readLine()).chopped(1).split(u'\t');
    return lines;
}

inline int dayOf(QDate d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

inline QDate dateOf(int day)
{
    return QDate(day / 10000, day / 100 % 100, day % 100);
}

// A name as a key, or empty where a letter of another alphabet stays in it.
inline std::string keyOf(const QString &name)
{
    const QString key = municipalityNameKey(name);
    static const QRegularExpression capitals(QStringLiteral("^[A-Z]+$"));
    return capitals.match(key).hasMatch() ? key.toStdString() : std::string();
}

// Where the words of a name end, as lengths of its key.
inline std::set<size_t> wordEndsOf(const QString &name)
{
    std::set<size_t> ends;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (name[i] == u' ' || name[i] == u'-')
            if (const size_t n = size_t(municipalityNameKey(name.left(i)).size()); n > 0)
                ends.insert(n);
    return ends;
}

// A name with one or more of the words that link two of its words left
// out, in every way: the prepositions di, a, da, in, con, su, per, tra, fra,
// alone, joined with an article, elided or in their older forms, and the
// conjunction e or ed. Its words end at a blank or a hyphen, or after an
// elided word's apostrophe; the first and last words link nothing.
inline QStringList namesWithoutLinks(const QString &name)
{
    static const QRegularExpression linking(
        QStringLiteral("^(e|ed|ad|de|de'|ne'|co'|pe'|pel|tra|fra|per|di|d'|a|da|in|su|con|col|coi|"
                       "(de|a|da|ne|su)(l|llo|lla|ll'|i|gli|lle))$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression wordEnd(QStringLiteral("[ -]|(?<=')"));
    const QStringList words = name.split(wordEnd, Qt::SkipEmptyParts);
    QList<qsizetype> links;
    for (qsizetype i = 1; i + 1 < words.size(); ++i)
        if (linking.match(words[i]).hasMatch())
            links << i;
    QStringList out;
    for (quint32 leftOut = 1; leftOut < (1u << links.size()); ++leftOut) {
        QStringList kept;
        for (qsizetype i = 0; i < words.size(); ++i)
            if (const qsizetype at = links.indexOf(i); at < 0 || !(leftOut >> at & 1u))
                kept << words[i];
        out << kept.join(u' ');
    }
    return out;
}

// A name with each elided linking word written whole (d' as di, de' as
// dei, ne' as nei, dell' as dello or della, ...), every one of them at
// once; none for a name without.
inline QStringList linksWrittenOut(const QString &name)
{
    static const QRegularExpression elided(QStringLiteral("(?<![\\w'])(d|de|ne|dell|all|dall|nell|sull)'"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = elided.match(name);
    if (!m.hasMatch())
        return {};
    const QString word = m.captured(1);
    const auto letter = [&word](char c) { return word.back().isUpper() ? QChar(c).toUpper() : QChar(c); };
    const QStringList whole = word.size() == 1 ? QStringList{word + letter('i')}
        : word.size() == 2                     ? QStringList{word + letter('i')}
                                               : QStringList{word + letter('o'), word + letter('a')};
    QStringList out;
    for (const QString &w : whole) {
        const QString form = name.left(m.capturedStart(0)) + w + u' ' + name.mid(m.capturedEnd(0));
        const QStringList further = linksWrittenOut(form);
        out << (further.isEmpty() ? QStringList{form} : further);
    }
    return out;
}

class RegisterSteps
{
public:
    // One period of a municipality, as the register has it.
    struct Row {
        QString code, province, name, other, istat;
        int from = 0, to = 0;
    };

    // What a typed name finds: the step (1 to 6, 0 for none) and the codes,
    // on the day judged.
    struct Answer {
        int step = 0;
        std::set<QString> codes;
        int day = 0;
    };

    RegisterSteps()
    {
        // A municipality listed without a code ("ND") is one by its Italian
        // name or an ISTAT number its rows share, and is told by "ND" and
        // the first of its names.
        QList<std::pair<QStringList, QStringList>> withoutCode;
        for (const QStringList &c : dataLines("municipalities-register.tsv")) {
            if (c.size() != 8)
                continue;
            Row row{c[0], c[3], c[1], c[2], c[7], dayFrom(c[4]), dayFrom(c[5])};
            if (row.code == u"ND") {
                auto one = std::find_if(withoutCode.begin(), withoutCode.end(), [&row](const auto &w) {
                    return w.first.contains(row.name) || w.second.contains(row.istat);
                });
                if (one == withoutCode.end())
                    one = withoutCode.insert(withoutCode.end(), {{row.name}, {}});
                one->first << row.name;
                one->second << row.istat;
                row.code = QStringLiteral("ND ") + one->first.first();
                for (const QStringList &a : dataLines("agency-codes.tsv"))
                    if (a.value(0) == row.name && a.value(1) == row.province)
                        agencyCodes_.insert(row.code, a.value(2));
            } else if (!codesOfIstat_[row.istat].contains(row.code)) {
                codesOfIstat_[row.istat] << row.code;
            }
            // The province of the latest period: today's, or the last of one
            // that has ceased.
            if (!lastTo_.contains(row.code) || row.to >= lastTo_.value(row.code)) {
                lastTo_.insert(row.code, row.to);
                lastProvince_.insert(row.code, row.province);
            }
            periods_[row.code].append(rows_.size());
            rows_ << row;
        }
        for (qsizetype i = 0; i < rows_.size(); ++i)
            for (const QString &name : {rows_[i].name, rows_[i].other}) {
                if (name.isEmpty())
                    continue;
                file(name, i, name == rows_[i].other);
                // With its elided linking words written whole, found whole.
                for (const QString &whole : linksWrittenOut(name))
                    file(whole, i, name == rows_[i].other, false);
                for (const QString &without : namesWithoutLinks(name))
                    if (const std::string key = keyOf(without), full = keyOf(name); !key.empty() && !full.empty()) {
                        withoutLinks_[key].push_back(
                            {rows_[i].code, rows_[i].province, rows_[i].from, rows_[i].to, false, wordEndsOf(without)});
                        withLinks_[key].insert(full);
                    }
            }
        for (const QStringList &c : dataLines("municipalities.tsv")) {
            if (c.size() < 7 || c[3] == u"EE")
                continue;
            table_.append({c[2], c[3], c[4]});
            if (!places_.contains(c[4])) {
                places_.insert(c[4], {c[5], c[6]});
                tableProvince_.insert(c[4], c[3]);
            }
        }
        fileTableNames();
        linkRenamedCodes();
    }

    // A municipality through the codes it bore: a code the register begins
    // under an ISTAT number the day after another's last record under it
    // ends continues that one (Moschiena, F763, then Valsantamarina, M254).
    struct Lineage {
        int from = 0, to = 0; // its first day to its last
        QStringList provinces;
        QStringList codes; // every code it bore, oldest first
        // The codes of `codes` under which the land stood whole: none
        // followed on where another municipality of the province began the
        // day after, nor back where another ended that day.
        QStringList sameLand;
        QString lastProvince;
        // Ended on another day than one its land left Italy, where every
        // municipality of its last province the day after was abroad later
        // (by the same rule): the last of those days; else 0.
        int landLeftOn = 0;
        // The day after which it was abroad, or 0.
        int abroadAfter() const { return leftItalyOn(to) ? to : landLeftOn; }
    };
    Lineage lineage(const QString &code) const { return lineage_.value(code); }

    const QList<Row> &rows() const { return rows_; }
    // Whether a key is a name of the register's, of any period.
    bool isName(const std::string &key) const { return byKey_.contains(key); }
    // The keys of the names that a key is without their linking words.
    std::set<std::string> withLinks(const std::string &key) const
    {
        const auto it = withLinks_.find(key);
        return it == withLinks_.end() ? std::set<std::string>() : it->second;
    }
    // The municipality table's rows: name key, province, code.
    const QList<QStringList> &tableRows() const { return table_; }
    QString lastProvince(const QString &code) const { return lastProvince_.value(code); }
    // A municipality the register lists without a code.
    static bool withoutCode(const QString &code) { return code.startsWith(u"ND "); }
    // The code that goes into a tax code: the register's, or for one it
    // lists without a code the Agenzia's, where the data folder gives it.
    QString taxCode(const QString &code) const { return withoutCode(code) ? agencyCodes_.value(code) : code; }
    // Every province the code stood in, oldest first.
    QStringList provinces(const QString &code) const
    {
        QStringList out;
        for (const qsizetype i : periods_.value(code))
            if (!out.contains(rows_[i].province))
                out << rows_[i].province;
        return out;
    }
    QList<std::pair<int, int>> codeDays(const QString &code) const
    {
        QList<std::pair<int, int>> days;
        for (const qsizetype i : periods_.value(code))
            days.append({rows_[i].from, rows_[i].to});
        return days;
    }

    // The municipalities that answer a typed name (folded by the key rule,
    // with where its words end) under `province` on `day`: at the first
    // step that finds any, first by the province of that day, then by the
    // municipality's last province (today's, or where it ceased), then by
    // the province of the municipality table.
    // One born before the first day of the name's own codes, else of every
    // code the name may find, where that day says nothing of the days before
    // it, is judged as on that day.
    Answer answer(const QString &typed, const QString &province, int day) const
    {
        const std::string key = keyOf(typed);
        const int bornOn = day;
        const std::set<size_t> typedEnds = wordEndsOf(typed);
        const auto filedHere = [&](const Filed &f) { return filedUnder(f, province); };
        // The names each step looks at, whatever the day.
        const auto named = [&](const auto &visit) {
            for (const Filed &f : filedAs(key))
                visit(f);
        };
        const auto namedWithoutLinks = [&](const auto &visit) {
            if (const auto it = withoutLinks_.find(key); it != withoutLinks_.end())
                for (const Filed &f : it->second)
                    visit(f);
        };
        const auto continuing = [&](const auto &visit) {
            for (auto it = byKey_.lower_bound(key); it != byKey_.end() && it->first.starts_with(key); ++it)
                for (const Filed &f : it->second)
                    if (it->first.size() > key.size() && f.wordEnds.contains(key.size()) && filedHere(f))
                        visit(f);
        };
        const auto secondLanguage = [&](const auto &visit) {
            for (const size_t end : typedEnds)
                for (const Filed &f : filedAs(key.substr(0, end)))
                    if (end < key.size() && f.second && filedHere(f))
                        visit(f);
        };
        int first = kOpenDay;
        const auto see = [&](const Filed &f) {
            for (const auto &[from, to] : codeDays(f.code))
                first = std::min(first, from);
            if (const Lineage l = lineage(f.code); l.from != 0)
                first = std::min(first, l.from);
        };
        const auto seeHere = [&](const Filed &f) {
            if (filedHere(f))
                see(f);
        };
        named(seeHere);
        namedWithoutLinks(seeHere);
        if (day < first && saysNothingBefore(first)) { // the name's own first
            day = first;
        } else {
            continuing(see);
            secondLanguage(see);
            if (day < first && saysNothingBefore(first))
                day = first;
        }
        const auto onDay = [day](const Filed &f) { return f.from <= day && day <= f.to; };
        // A name that is, as typed or with its linking words, a
        // municipality's that day under another province, where it once
        // stood under this one or the name is filed under it, is that one's:
        // no other's name continues it. A municipality made after the birth
        // date is none.
        std::set<std::string> asWritten{key};
        if (const auto it = withLinks_.find(key); it != withLinks_.end())
            asWritten.insert(it->second.begin(), it->second.end());
        bool elsewhere = false;
        for (const std::string &k : asWritten)
            for (const Filed &f : filedAs(k))
                if (onDay(f) && lineage(f.code).from <= bornOn)
                    for (const qsizetype i : periods_.value(f.code))
                        if (holds(rows_[i], day) && rows_[i].province != province
                            && (filedHere(f) || provinces(f.code).contains(province)))
                            elsewhere = true;
        for (const int by : {0, 1, 2}) {
            const auto counts = [&](const QString &code) {
                if ((by == 1 && lastProvince(code) != province) || (by == 2 && tableProvince_.value(code) != province))
                    return false;
                const QList<qsizetype> periods = periods_.value(code);
                return std::any_of(periods.begin(), periods.end(), [&](qsizetype i) {
                    return holds(rows_[i], day) && (by > 0 || rows_[i].province == province);
                });
            };
            Answer a;
            a.day = day;
            const auto take = [&](int step, const QString &code) {
                if (counts(code))
                    a.codes.insert(code), a.step = step;
            };
            // Those that bore the name that day, as typed, then without its
            // linking words; then those that bore it at another time, under
            // the code or another code of the same municipality.
            const auto bore = [&](int step) {
                return [&, step](const Filed &f) {
                    if (filedHere(f) && onDay(f))
                        take(step, f.code);
                };
            };
            const auto boreThen = [&](int step) {
                return [&, step](const Filed &f) {
                    if (!onDay(f)) {
                        const QStringList codes = lineage(f.code).sameLand;
                        for (const QString &code : codes.isEmpty() ? QStringList{f.code} : codes)
                            take(step, code);
                    }
                };
            };
            named(bore(1));
            if (a.codes.empty())
                namedWithoutLinks(bore(5));
            if (a.codes.empty())
                named(boreThen(2));
            if (a.codes.empty())
                namedWithoutLinks(boreThen(6));
            // A name of a municipality of the province made after the day
            // is that one's: no other's name continues it.
            bool later = false;
            const auto madeLater = [&](const Filed &f) {
                later = later || (filedHere(f) && lineage(f.code).from > day);
            };
            named(madeLater);
            namedWithoutLinks(madeLater);
            if (a.codes.empty() && !elsewhere && !later)
                continuing([&](const Filed &f) {
                    if (onDay(f))
                        take(3, f.code);
                });
            // A name of a municipality of the province that had ceased or
            // was not yet made, or that name without its linking words, is
            // no more of another's in the second language.
            bool ceased = elsewhere || later;
            const auto ended = [&](const Filed &f) {
                ceased = ceased || (filedHere(f) && (lineage(f.code).to < day || lineage(f.code).from > day));
            };
            named(ended);
            namedWithoutLinks(ended);
            if (a.codes.empty() && !ceased)
                secondLanguage([&](const Filed &f) {
                    if (onDay(f))
                        take(4, f.code);
                });
            if (!a.codes.empty())
                return a;
        }
        return {0, {}, day};
    }

    // A municipality's own postal code and prefix: the table's for its code,
    // else for a code of the same ISTAT number, else for a code that bore
    // its name of today under the same province and ended before it began.
    std::pair<QString, QString> placeOf(const QString &code) const
    {
        if (withoutCode(code))
            return {};
        if (places_.contains(code))
            return places_.value(code);
        const QList<qsizetype> own = periods_.value(code);
        QStringList others;
        for (const qsizetype i : own)
            for (const QString &other : codesOfIstat_.value(rows_[i].istat))
                if (other != code && !others.contains(other))
                    others << other;
        others.sort();
        for (const QString &o : others)
            if (places_.contains(o))
                return places_.value(o);
        if (own.isEmpty())
            return {};
        const Row *latest = &rows_[own.first()];
        int begun = latest->from;
        for (const qsizetype i : own) {
            if (rows_[i].to > latest->to)
                latest = &rows_[i];
            begun = std::min(begun, rows_[i].from);
        }
        for (const QStringList &t : table_) {
            if (t[1] != latest->province || t[0].toStdString() != keyOf(latest->name))
                continue;
            const QList<qsizetype> before = periods_.value(t[2]);
            if (!before.isEmpty()
                && std::all_of(before.begin(), before.end(), [&](qsizetype i) { return rows_[i].to < begun; }))
                return places_.value(t[2]);
        }
        return {};
    }

private:
    // A name filed for one period of a code.
    struct Filed {
        QString code, province;
        int from, to;
        bool second; // a name in the second language (the Italian one too, where alike)
        std::set<size_t> wordEnds;
        bool tableOnly = false;
    };

    static int dayFrom(const QString &iso)
    {
        return iso.left(4).toInt() * 10000 + iso.mid(5, 2).toInt() * 100 + iso.mid(8, 2).toInt();
    }
    static bool holds(const Row &r, int day) { return r.from <= day && day <= r.to; }

    void file(const QString &name, qsizetype row, bool second, bool byWords = true)
    {
        const std::string key = keyOf(name);
        if (key.empty())
            return;
        const Row &r = rows_[row];
        std::set<size_t> ends = byWords ? wordEndsOf(name) : std::set<size_t>();
        std::vector<Filed> &filed = byKey_[key];
        for (Filed &f : filed)
            if (f.code == r.code && f.from == r.from && f.to == r.to && f.province == r.province) {
                f.second = f.second || second;
                f.wordEnds.merge(ends);
                return;
            }
        filed.push_back({r.code, r.province, r.from, r.to, second, ends});
    }

    // A name of the table that no name of its code is, nor begins, stands
    // for its code on the code's days under the table's province.
    void fileTableNames()
    {
        std::map<QString, std::set<std::string>> keysOfCode;
        for (const auto &[key, filed] : byKey_)
            for (const Filed &f : filed)
                keysOfCode[f.code].insert(key);
        for (const QStringList &t : table_) {
            const std::string key = t[0].toStdString();
            const std::set<std::string> &own = keysOfCode[t[2]];
            if (std::any_of(own.begin(), own.end(), [&key](const std::string &k) { return k.starts_with(key); }))
                continue;
            for (const qsizetype i : periods_.value(t[2]))
                byKey_[key].push_back({t[2], t[1], rows_[i].from, rows_[i].to, false, {}, true});
        }
    }

    void linkRenamedCodes()
    {
        QHash<QString, const Row *> first, last;
        for (const Row &r : rows_) {
            if (!first.contains(r.code) || r.from < first.value(r.code)->from)
                first.insert(r.code, &r);
            if (!last.contains(r.code) || r.to >= last.value(r.code)->to)
                last.insert(r.code, &r);
        }
        QHash<std::pair<QString, int>, QString> beginning; // (ISTAT number, first day) -> code
        for (const Row *f : std::as_const(first))
            if (!withoutCode(f->code))
                beginning.insert({f->istat, f->from}, f->code);
        QHash<QString, QString> next, previous;
        for (const Row *l : std::as_const(last)) {
            if (withoutCode(l->code) || l->to >= kOpenDay)
                continue;
            const QString f = beginning.value({l->istat, dayOf(dateOf(l->to).addDays(1))});
            if (!f.isEmpty() && f != l->code) {
                next.insert(l->code, f);
                previous.insert(f, l->code);
            }
        }
        // A link across a day on which another municipality of its
        // provinces was made (a part of the land went to it) is not followed
        // on; across one on which another ended (its land came in), not back.
        // Any period begins or ends one whose code did not go on across the
        // day (Marchirolo came back the day Val Marchirolo was split), but
        // for the link's own codes and the other ends of other links.
        const auto another = [&](const QString &from, const QString &to, bool began) {
            const QStringList provinces{last.value(from)->province, first.value(to)->province};
            const int lastDay = last.value(from)->to, firstDay = first.value(to)->from;
            const auto goesOn = [&](const QString &code, int endsOn, int beginsOn) {
                const QList<qsizetype> periods = periods_.value(code);
                return std::any_of(periods.begin(), periods.end(), [&](qsizetype i) { return rows_[i].to == endsOn; })
                    && std::any_of(periods.begin(), periods.end(),
                                   [&](qsizetype i) { return rows_[i].from == beginsOn; });
            };
            for (const Row &r : rows_) {
                const bool ends = began ? r.code != to && r.from == firstDay && !goesOn(r.code, lastDay, firstDay)
                        && !(first.value(r.code) == &r && previous.contains(r.code))
                                        : r.code != from && r.to == lastDay && !goesOn(r.code, lastDay, firstDay)
                        && !(last.value(r.code) == &r && next.contains(r.code));
                if (ends && provinces.contains(r.province))
                    return true;
            }
            return false;
        };
        for (const Row *f : std::as_const(first)) {
            QString code = f->code;
            QStringList sameLand{code};
            for (QString c = code; previous.contains(c) && !another(previous.value(c), c, false); c = previous.value(c))
                sameLand.prepend(previous.value(c));
            for (QString c = code; next.contains(c) && !another(c, next.value(c), true); c = next.value(c))
                sameLand << next.value(c);
            while (previous.contains(code))
                code = previous.value(code);
            Lineage l{first.value(code)->from, 0, {}, {}, sameLand, {}, 0};
            for (; !code.isEmpty(); code = next.value(code)) {
                l.to = last.value(code)->to;
                l.lastProvince = last.value(code)->province;
                l.codes << code;
                for (const QString &p : provinces(code))
                    if (!l.provinces.contains(p))
                        l.provinces << p;
            }
            lineage_.insert(f->code, l);
        }
        // Judged from the latest end back: those that took the land ended
        // after the one that gave it.
        QList<Lineage *> ended;
        for (Lineage &l : lineage_)
            if (l.to < kOpenDay && !leftItalyOn(l.to))
                ended << &l;
        std::sort(ended.begin(), ended.end(), [](const Lineage *a, const Lineage *b) { return a->to > b->to; });
        QHash<QString, QList<const Row *>> ofProvince;
        for (const Row &r : rows_)
            ofProvince[r.province] << &r;
        for (Lineage *l : ended) {
            const int after = dayOf(dateOf(l->to).addDays(1));
            int left = 0;
            bool all = true;
            for (const Row *row : ofProvince.value(l->lastProvince))
                if (const Row &r = *row; holds(r, after)) {
                    const int abroad = lineage_.value(r.code).abroadAfter();
                    all = all && abroad != 0;
                    left = std::max(left, abroad);
                }
            if (all)
                l->landLeftOn = left;
        }
    }

    const std::vector<Filed> &filedAs(const std::string &key) const
    {
        static const std::vector<Filed> none;
        const auto it = byKey_.find(key);
        return it == byKey_.end() ? none : it->second;
    }

    // A name is filed under the province of its period and, but for a name
    // only the table has, under its municipality's last province and the
    // province the table gives it.
    bool filedUnder(const Filed &f, const QString &province) const
    {
        return f.province == province
            || (!f.tableOnly && (lastProvince(f.code) == province || tableProvince_.value(f.code) == province));
    }

    QList<Row> rows_;
    QHash<QString, QString> agencyCodes_; // of those listed without a code
    QHash<QString, QList<qsizetype>> periods_;
    QHash<QString, QString> lastProvince_;
    QHash<QString, int> lastTo_;
    QHash<QString, QStringList> codesOfIstat_;
    QHash<QString, QString> tableProvince_;
    QHash<QString, Lineage> lineage_;
    std::map<std::string, std::vector<Filed>> byKey_;
    // A name's keys without its linking words, and the names they are of.
    std::map<std::string, std::vector<Filed>> withoutLinks_;
    std::map<std::string, std::set<std::string>> withLinks_;
    QList<QStringList> table_;
    QHash<QString, std::pair<QString, QString>> places_;
};

} // namespace zp::test
