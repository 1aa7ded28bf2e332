#pragma once
// The sentences the declarations share, each written once here: the sheets,
// the filled pages and the blank models take them from these, a blank
// model's hand-broken lines included (see brokenBefore).
#include <QString>
#include <QStringList>

namespace zp {

// "Il/La sottoscritto/a": the declarant before the sex is chosen.
inline QString undersigned()
{
    return QStringLiteral("Il/La sottoscritto/a");
}

// The two halves of the art. 76 sanctions sentence: what the declarant
// knows of, and the offences it is about.
inline QString sanctionsKnown()
{
    return QStringLiteral("a conoscenza delle sanzioni previste dall'art. 76 del d.p.r. 445 del 28 dicembre 2000");
}
inline QString falseStatements()
{
    return QStringLiteral("dichiarazioni mendaci e di formazione o uso di atti falsi");
}
// The whole sanctions sentence, as the sheets show it.
inline QString sanctionsSentence()
{
    return sanctionsKnown() + QStringLiteral(" nel caso di ") + falseStatements();
}
// The printed sentence's note mark, whose note (the art. 76 footnotes)
// closes the page.
inline QString sanctionsNoteMark()
{
    return QStringLiteral("¹");
}

// The privacy consent after the declarant's name.
inline QString consentSentence()
{
    return QStringLiteral(
        "a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003, presta il suo consenso "
        "al trattamento dei dati personali esclusivamente per le finalità e nell'ambito dello "
        "svolgimento delle operazioni per le quali la presente dichiarazione viene resa.");
}

// What the civil-rights declaration states, and the combined one with it.
inline QString civilRightsEnjoyed()
{
    return QStringLiteral("di godere dei diritti civili e politici.");
}

// The stamp-duty exemption printed when chkBollo is ticked.
inline QString stampDutyExemption()
{
    return QStringLiteral("Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445.");
}

// The law reference under the sheet's title.
inline QString lawArt46Sheet()
{
    return QStringLiteral("(art. 46, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e "
                          "regolamentari sulla documentazione amministrativa - G.U. n. 42 del 20 feb. 2001)");
}
inline QString lawArt47Sheet()
{
    return QStringLiteral("(art. 47, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e "
                          "regolamentari sulla documentazione amministrativa - G.U. n. 42 del 20 feb. 2001)");
}

// `text` broken into lines before each of `starts`, each looked for as a
// word start after the previous break; the blank at a break goes. A start
// not found leaves the rest on the last line.
QStringList brokenBefore(const QString &text, const QStringList &starts);

} // namespace zp
