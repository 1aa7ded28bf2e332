// Declaration in lieu of the certificate of enrolment in associations or
// social bodies of any kind: a free statement in a multi-line box, led by a
// line that follows the declarant's sex.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/declaredfactparts.h"

namespace zp {

// Goes through the same stages as registerEnrolmentDeclaration(), with the same row heights but
// without placing dashed guides or row labels of its own.
DeclarationType associationDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::association.window();
    t.listText = declarationname::association.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione presso associazioni o "
                             "formazioni sociali di qualsiasi tipo");
    t.section = QStringLiteral("Iscrizione presso Associazioni");
    t.callerCode = QStringLiteral("KeepAssocia");
    // The archived associations go into txtCodFisc, which here too is the box for the free
    // statement.
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::Associations)});

    sheet::wrappedHeader(t, QRect(405, 90, 6285, 480), 600, 1080);
    sheet::nameRow(t, {1200, 1320});
    sheet::birthRow(t, {1800, 1920});
    sheet::residenceRow(t, {2400, 2520}, {.provinceWidth = 645, .close = 5640, .cap = 6435});
    sheet::addressRow(t, {3000, 3060});
    sheet::nameMark(t, QStringLiteral(","), 6780, QStringLiteral("Label18"));
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140);
    // The common ending of the three leads, kept in one place so that the neutral, masculine and
    // feminine sentences differ in nothing but "iscritto/a", "iscritto" and "iscritta".
    const QString lead = QStringLiteral(" presso le seguenti associazioni o formazioni sociali:");
    const QString neutral = QStringLiteral("di essere iscritto/a") + lead;
    // The lead is shorter than the one for registers, and its width is 6045 against 7140 there; a
    // longer wording calls for another look at that figure.
    fact::statementRows(
        t,
        {.lead = neutral,
         .leadWidth = 6045,
         .text = QStringLiteral("(denominazione dell'associazione o formazione sociale) dal (data di iscrizione)."),
         .leadMasculine = QStringLiteral("di essere iscritto") + lead,
         .leadFeminine = QStringLiteral("di essere iscritta") + lead});

    const Title title{{9, "Dichiarazione sostitutiva della certificazione di iscrizione"},
                      {10, "presso associazioni o formazioni sociali di qualsiasi tipo"}};
    t.filled = fact::statementFilled(title, 3);
    // Takes the neutral lead, since the declarant's sex is not known when a blank form is printed.
    t.blank = fact::statementBlank(title, neutral, 1, 4, 1);
    return t;
}

} // namespace zp
