#include "tools/taxcode/placesentences.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace zp {

namespace {

TaxCodeMessage wrong(const QString &text, const char *focus)
{
    return TaxCodeMessage{QStringLiteral("Zelvano Pro - Dati inesatti"), text, MsgIcon::Information,
                          QString::fromLatin1(focus)};
}

const QString kArchive = QStringLiteral("l'archivio dei comuni dell'Anagrafe nazionale");

// What each sentence asks for, after an empty line.
const QString kWholeName = QStringLiteral("\n\nIndicare il nome completo del Comune di nascita.");
const QString kWholeStateName = QStringLiteral("\n\nIndicare il nome completo dello Stato di nascita.");
const QString kPartOf =
    QStringLiteral("\n\nIndicare il Comune di cui faceva parte il luogo di nascita alla data di nascita.");
const QString kPartOfOrProvince = QStringLiteral("\n\nIndicare il Comune di cui faceva parte il luogo di nascita "
                                                 "alla data di nascita o la sigla della Provincia del Comune a "
                                                 "quella data.");
const QString kNameOfThatDay =
    QStringLiteral("\n\nIndicare il nome che il Comune di nascita aveva alla data di nascita.");
const QString kProvinceOfThatDay =
    QStringLiteral("\n\nIndicare la sigla della Provincia del Comune alla data di nascita.");
const QString kWholeOrProvince = QStringLiteral("\n\nIndicare il nome completo del Comune di nascita o la sigla "
                                                "della Provincia del Comune alla data di nascita.");
const QString kWholeAndProvince = QStringLiteral("\n\nIndicare il nome completo del Comune di nascita e la sigla "
                                                 "della Provincia del Comune alla data di nascita.");
const QString kStateOfBirth = QStringLiteral("\n\nIndicare lo Stato estero di nascita e, come Provincia, la sigla EE.");
const QString kStateOrProvince = QStringLiteral("\n\nIndicare lo Stato estero di nascita e, come Provincia, la sigla "
                                                "EE, o la sigla della Provincia del Comune alla data di nascita.");

bool isState(const PlaceAsked &asked)
{
    return asked.province == u"EE";
}

// "Acate (SR)": how every sentence opens.
QString typed(const PlaceAsked &asked)
{
    return asked.place + QStringLiteral(" (") + asked.province + u')';
}

QString wholeName(const PlaceAsked &asked)
{
    return isState(asked) ? kWholeStateName : kWholeName;
}

QDate dateOf(int day)
{
    return QDate(day / 10000, day / 100 % 100, day % 100);
}

const char *const kMonths[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                               "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

// "dal 1° gennaio 2016", "all'11 marzo 1929": the article elides before a
// day read with a vowel (8, 11).
QString dayText(const char *article, QDate d)
{
    const bool elided = d.day() == 8 || d.day() == 11;
    const QString day = d.day() == 1 ? QStringLiteral("1°") : QString::number(d.day());
    return QLatin1StringView(article) + (elided ? QStringLiteral("ll'") : QStringLiteral("l ")) + day + u' '
        + QLatin1StringView(kMonths[d.month() - 1]) + u' ' + QString::number(d.year());
}

// What a list names, for the count of those it leaves out.
const QString kTowns = QStringLiteral("Comuni");
const QString kStates = QStringLiteral("Stati");
const QString kNames = QStringLiteral("nomi");

// "A", "A e B", "A, B e C". A list has at most `limit` parts: up to
// `limit` names are all told, and of more the first `limit` - 1 and how many
// others, of what (`others`, plural: "A, B e altri 3 Comuni" for five with a
// limit of three), so that "altri" always counts two or more.
QString listed(QStringList names, qsizetype limit = 0, const QString &others = QString())
{
    if (limit > 0 && names.size() > limit) {
        const qsizetype rest = names.size() - (limit - 1);
        names.resize(limit - 1);
        names << QStringLiteral("altri %1 %2").arg(rest).arg(others);
    }
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + names.last();
}

// A message's list of places has at most this many parts: ten places are
// all named, eleven are nine and "altri 2".
constexpr qsizetype kNamesTold = 10;

// Municipalities (or states) as a user can tell them apart: by name, and
// where two share one, by code and later name: "CASTELLO (codice C183, poi
// CASTEL CONDINO)"; one the register lists without a code, "senza codice".
QStringList toldApart(const QList<PlaceOfBirth::Named> &several)
{
    QStringList out;
    for (const PlaceOfBirth::Named &n : several) {
        const bool shared = std::count_if(several.begin(), several.end(),
                                          [&n](const PlaceOfBirth::Named &o) { return o.name == n.name; })
            > 1;
        if (!shared && !n.code.isEmpty())
            out << n.name;
        else if (!shared)
            out << n.name + QStringLiteral(" (senza codice)");
        else
            out << n.name + (n.code.isEmpty() ? QStringLiteral(" (senza codice") : QStringLiteral(" (codice ") + n.code)
                    + (n.later.isEmpty() ? QString() : QStringLiteral(", poi ") + n.later) + u')';
    }
    return out;
}

// Municipalities with the province each stood in: "ALBA (CN)".
QStringList withProvinces(const QList<PlaceOfBirth::Named> &several)
{
    QStringList out;
    for (const PlaceOfBirth::Named &n : several)
        out << n.name + QStringLiteral(" (") + n.province + u')';
    return out;
}

// What the municipalities were, said of one or of more: "era un Comune di
// un'altra Provincia", "erano Comuni di altre Province"; without the province
// where one of them stood under the typed one.
QString wereMunicipalities(const QList<PlaceOfBirth::Named> &several, const QString &province)
{
    QStringList provinces;
    for (const PlaceOfBirth::Named &n : several)
        if (!provinces.contains(n.province))
            provinces << n.province;
    const QString were = several.size() == 1 ? QStringLiteral("era un Comune") : QStringLiteral("erano Comuni");
    if (provinces.contains(province))
        return were;
    return were
        + (provinces.size() == 1 ? QStringLiteral(" di un'altra Provincia") : QStringLiteral(" di altre Province"));
}

// The days the place was a municipality, periods that follow one another
// told as one: "dal 17 marzo 1861 all'11 marzo 1929 e dal 27 settembre 1934
// a oggi".
QString daysText(const QList<DaySpan> &days)
{
    QList<DaySpan> told;
    for (const DaySpan &d : days) {
        if (!told.isEmpty() && (told.last().to >= 99991231 || dateOf(d.from) <= dateOf(told.last().to).addDays(1)))
            told.last().to = std::max(told.last().to, d.to);
        else
            told << d;
    }
    QStringList parts;
    for (const DaySpan &d : told)
        parts << dayText("da", dateOf(d.from)) + u' '
                + (d.to >= 99991231 ? QStringLiteral("a oggi") : dayText("a", dateOf(d.to)));
    return listed(parts);
}

// The typed name itself a municipality that day, elsewhere: what is said
// of the place holds only under the province typed ("della Provincia"), and
// where it stood is told.
QString ofTheProvince(const PlaceOfBirth &p)
{
    return p.sameName.isEmpty() ? QString() : QStringLiteral(" della Provincia");
}

QString sameNameElsewhere(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    if (p.sameName.isEmpty())
        return QString();
    return QStringLiteral(" L'archivio dei comuni dell'Anagrafe nazionale registra ")
        + listed(withProvinces(p.sameName), kNamesTold, kTowns) + QStringLiteral(", che alla data di nascita ")
        + wereMunicipalities(p.sameName, asked.province) + u'.';
}

} // namespace

namespace placesentence {

// No name of the province, at any time, is the typed one, nor begins with
// it: the municipalities that bore it that day elsewhere, where any did.
TaxCodeMessage notInProvince(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    if (isState(asked))
        // The state may well be known by another name (Persia, Siam): the
        // sentence says only what is true, that this name is not.
        return wrong(typed(asked) + QStringLiteral(" non è tra i nomi di Stato che il programma conosce.")
                         + QStringLiteral("\n\nIndicare il nome italiano completo dello Stato di nascita."),
                     "txtComune");
    return wrong(typed(asked) + QStringLiteral(" non è il nome di un Comune della Provincia: ") + kArchive
                     + QStringLiteral(" non lo registra nella Provincia in nessun periodo.")
                     + sameNameElsewhere(asked, p) + (p.sameName.isEmpty() ? kWholeAndProvince : kWholeOrProvince),
                 "txtComune");
}

// A province code under which no municipality ever stood ("XX").
TaxCodeMessage noProvince(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    return wrong(typed(asked) + QStringLiteral(" non indica una Provincia: ") + kArchive
                     + QStringLiteral(" non registra nessun Comune in una Provincia con la sigla ") + asked.province
                     + u'.' + sameNameElsewhere(asked, p) + kProvinceOfThatDay,
                 "txtProv");
}

TaxCodeMessage otherProvince(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    return wrong(typed(asked) + QStringLiteral(" alla data di nascita ") + wereMunicipalities(p.several, asked.province)
                     + QStringLiteral(": ") + kArchive + QStringLiteral(" registra a quella data ")
                     + listed(withProvinces(p.several), kNamesTold, kTowns) + u'.' + kProvinceOfThatDay,
                 "txtProv");
}

TaxCodeMessage listedWithoutCode(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    // A place the table of states lists without a code: the state or
    // territory whose code stands for it, where there is one.
    if (isState(asked)) {
        const QString stands = p.several.isEmpty()
            ? QStringLiteral("\n\nIndicare lo Stato di cui faceva parte il luogo di nascita alla data di nascita.")
            : QStringLiteral(": nel codice fiscale lo indica il codice di ") + p.several[0].name + QStringLiteral(" (")
                + p.several[0].code + QStringLiteral(").\n\nIndicare ") + p.several[0].name
                + QStringLiteral(" e, come Provincia, la sigla EE.");
        return wrong(typed(asked) + QStringLiteral(": la tabella degli Stati esteri dell'Anagrafe nazionale registra ")
                         + p.names.value(0) + QStringLiteral(" senza un codice proprio")
                         + (p.several.isEmpty() ? u'.' + stands : stands),
                     "txtComune");
    }
    return wrong(typed(asked) + QStringLiteral(" alla data di nascita era il Comune di ") + p.names.value(0)
                     + QStringLiteral(", che ") + kArchive
                     + QStringLiteral(" registra senza codice: il codice fiscale non può indicare il Comune "
                                      "di nascita."),
                 "txtComune");
}

TaxCodeMessage notThatDay(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    return wrong(typed(asked) + QStringLiteral(" non era un Comune") + ofTheProvince(p)
                     + QStringLiteral(" alla data di nascita: ") + kArchive
                     + QStringLiteral(" lo registra come Comune ") + daysText(p.days) + u'.'
                     + sameNameElsewhere(asked, p) + (p.sameName.isEmpty() ? kPartOf : kPartOfOrProvince),
                 "txtComune");
}

// The place's municipality ended the day its land left Italy, or gave its
// land to municipalities of its province that all ended so: born after, one
// was born abroad.
TaxCodeMessage abroad(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    const bool one = p.names.size() < 2;
    const auto byLand = [&p](const DaySpan &d) {
        return std::find_if(p.landLeft.begin(), p.landLeft.end(),
                            [&d](const PlaceOfBirth::LandLeft &l) { return l.days == d; });
    };
    // "fino al 30 ottobre 1924, quando il suo territorio passò ad altri
    // Comuni della Provincia PL, e registra quei Comuni fino al ...".
    const auto landClause = [](const QString &end, const PlaceOfBirth::LandLeft &l) {
        return end + QStringLiteral(", quando il suo territorio passò ad altri Comuni della Provincia ") + l.province
            + QStringLiteral(", e registra quei Comuni ") + dayText("fino a", dateOf(l.leftOn))
            + QStringLiteral(", quando il loro territorio passò a un altro Stato");
    };
    const QString leftItaly = QStringLiteral(" passò a un altro Stato");
    QStringList told;
    QString registers;
    if (!one && p.namesOfDays.size() == p.days.size() && p.days.size() > 1) {
        // Several municipalities of the names begun: each with its own days.
        registers = QStringLiteral(" registra ");
        for (qsizetype i = 0; i < p.days.size(); ++i) {
            const QString end = dayText("fino a", dateOf(p.days[i].to));
            const auto land = byLand(p.days[i]);
            told << listed(p.namesOfDays[i]) + (i == 0 ? QStringLiteral(" come Comune ") : QStringLiteral(" "))
                    + (land == p.landLeft.end() ? end + QStringLiteral(", quando il suo territorio") + leftItaly
                                                : landClause(end, *land));
        }
    } else {
        registers = p.names.isEmpty() ? QStringLiteral(" lo registra come Comune ")
                                      : QStringLiteral(" registra ") + listed(p.names, kNamesTold, kNames)
                + (one ? QStringLiteral(" come Comune ") : QStringLiteral(" come Comuni "));
        QStringList ends, land; // "fino al 15 settembre 1947"
        for (const DaySpan &d : p.days) {
            const QString end = dayText("fino a", dateOf(d.to));
            if (const auto l = byLand(d); l != p.landLeft.end()) {
                if (const QString clause = landClause(end, *l); !land.contains(clause))
                    land << clause;
            } else if (!ends.contains(end)) {
                ends << end;
            }
        }
        // Of the municipalities that left Italy themselves, one or more.
        const bool oneLeft = land.isEmpty() ? one : p.days.size() - p.landLeft.size() == 1;
        if (!ends.isEmpty())
            told << listed(ends)
                    + (oneLeft ? QStringLiteral(", quando il suo territorio")
                               : QStringLiteral(", quando il loro territorio"))
                    + leftItaly;
        told << land;
    }
    return wrong(typed(asked) + QStringLiteral(" alla data di nascita non era in Italia: ") + kArchive + registers
                     + told.join(QStringLiteral(", e ")) + u'.' + sameNameElsewhere(asked, p)
                     + (p.sameName.isEmpty() ? kStateOfBirth : kStateOrProvince),
                 "txtComune");
}

// A state none on the birth date: each state with its days, and the states
// that stood on its land before it began, or continued one no more.
TaxCodeMessage ceased(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    // "JUGOSLAVIA esisteva fino al 3 febbraio 2003 (poi SERBIA E MONTENEGRO)", "GERMANIA EST esisteva dal 7
    // ottobre 1949 al 2 ottobre 1990 (alla data di nascita lo Stato era GERMANIA)"
    QStringList told;
    for (qsizetype i = 0; i < p.names.size() && i < p.days.size(); ++i) {
        const DaySpan &d = p.days[i];
        const QStringList followers = p.followedBy.value(i), before = p.precededBy.value(i);
        told << p.names[i] + QStringLiteral(" esisteva ")
                + (d.from > 0 ? dayText("da", dateOf(d.from)) + u' ' + dayText("a", dateOf(d.to))
                              : dayText("fino a", dateOf(d.to)))
                + (before.isEmpty()
                       ? QString()
                       : (before.size() == 1
                              ? QStringLiteral(" (alla data di nascita lo Stato era ")
                              : QStringLiteral(" (per il suo territorio alla data di nascita valgono i codici di "))
                           + listed(before, kNamesTold, kStates) + u')')
                + (followers.isEmpty() ? QString()
                                       : QStringLiteral(" (poi ") + listed(followers, kNamesTold, kStates) + u')');
    }
    return wrong(typed(asked) + QStringLiteral(" alla data di nascita non indicava uno Stato esistente: ")
                     + listed(told, kNamesTold, kStates)
                     + QStringLiteral(".\n\nIndicare lo Stato di cui faceva parte il luogo "
                                      "di nascita alla data di nascita."),
                 "txtComune");
}

TaxCodeMessage severalNames(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    return wrong(typed(asked) + QStringLiteral(" può indicare più ")
                     + (isState(asked) ? QStringLiteral("Stati") : QStringLiteral("Comuni"))
                     + QStringLiteral(" alla data di nascita: ")
                     + listed(toldApart(p.several), kNamesTold, isState(asked) ? kStates : kTowns) + u'.'
                     + wholeName(asked),
                 "txtComune");
}

// Names none bore that day: the place was part of a municipality. Else the
// whole name, and the province where they stood elsewhere.
TaxCodeMessage partOfNames(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    const auto advice = [&] {
        if (!p.names.isEmpty())
            return kPartOf;
        if (!p.renamed.isEmpty())
            return kNameOfThatDay;
        if (std::any_of(p.several.begin(), p.several.end(),
                        [&](const PlaceOfBirth::Named &n) { return n.province == asked.province; }))
            return wholeName(asked);
        return p.sameName.isEmpty() ? kWholeAndProvince : kWholeOrProvince;
    };
    QStringList told;
    if (!p.names.isEmpty())
        told << listed(p.names, kNamesTold, kNames)
                + (p.names.size() == 1 ? QStringLiteral(", che non era il nome di un Comune")
                                       : QStringLiteral(", che non erano nomi di Comuni"))
                + QStringLiteral(" alla data di nascita");
    // A later name of a municipality that stood under the province that
    // day by another: that one, by its code too, which tells it from
    // another of the same name.
    for (const PlaceOfBirth::Renamed &r : p.renamed)
        told << r.name
                + (told.isEmpty() ? QStringLiteral(", Comune che alla data di nascita")
                                  : QStringLiteral(", Comune che a quella data"))
                + QStringLiteral(" si chiamava ") + r.thatDay.name
                + (r.thatDay.code.isEmpty() ? QStringLiteral(" (senza codice)")
                                            : QStringLiteral(" (codice ") + r.thatDay.code + u')');
    if (!p.several.isEmpty())
        told << listed(withProvinces(p.several), kNamesTold, kTowns)
                + (told.isEmpty() ? QStringLiteral(", che alla data di nascita ")
                                  : QStringLiteral(", che a quella data "))
                + wereMunicipalities(p.several, asked.province);
    return wrong(typed(asked) + QStringLiteral(" non è il nome completo di un Comune") + ofTheProvince(p)
                     + QStringLiteral(": ") + kArchive + QStringLiteral(" registra ")
                     + told.join(QStringLiteral(", e ")) + u'.' + sameNameElsewhere(asked, p) + advice(),
                 "txtComune");
}

TaxCodeMessage onlyLetters(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    return wrong(typed(asked)
                     + (isState(asked) ? QStringLiteral(" non è il nome di uno Stato")
                                       : QStringLiteral(" non è il nome di un Comune") + ofTheProvince(p))
                     + QStringLiteral(": sono solo le prime lettere di ") + listed(p.names, kNamesTold, kNames) + u'.'
                     + sameNameElsewhere(asked, p) + (p.sameName.isEmpty() ? wholeName(asked) : kWholeOrProvince),
                 "txtComune");
}

} // namespace placesentence

TaxCodeMessage placeWithoutCode(const PlaceAsked &asked, const PlaceOfBirth &p)
{
    using Missing = PlaceOfBirth::Missing;
    switch (p.missing) {
    case Missing::Unknown:
        break;
    case Missing::OtherProvince:
        return placesentence::otherProvince(asked, p);
    case Missing::NoCode:
        return placesentence::listedWithoutCode(asked, p);
    case Missing::NotThatDay:
        return placesentence::notThatDay(asked, p);
    case Missing::Abroad:
        return placesentence::abroad(asked, p);
    case Missing::NoProvince:
        return placesentence::noProvince(asked, p);
    case Missing::SeveralNames:
        return placesentence::severalNames(asked, p);
    case Missing::PartOfNames:
        return placesentence::partOfNames(asked, p);
    case Missing::OnlyLetters:
        return placesentence::onlyLetters(asked, p);
    case Missing::Ceased:
        return placesentence::ceased(asked, p);
    }
    return placesentence::notInProvince(asked, p);
}

} // namespace zp
