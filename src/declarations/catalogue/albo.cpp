// Declaration in lieu of the certificate of enrolment in registers or lists
// kept by the public administration: the registers are a free statement
// typed or imported into a multi-line box, printed as a wrapped paragraph.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/declaredfactparts.h"

namespace zp {

// Places the declarant's rows one below the other, then the statement, and ends with the two
// printed pages. The heights given for the rows go up in even steps of 600, from 1200 for the name
// to 3000 for the address, so moving one row means checking its neighbours.
DeclarationType registerEnrolmentDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::registerEnrolment.window();
    t.listText = declarationname::registerEnrolment.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione in albi o elenchi "
                             "tenuti dalla pubblica amministrazione");
    t.section = QStringLiteral("Iscrizione in Albi");
    t.callerCode = QStringLiteral("KeepAlbo");
    // Despite its name, txtCodFisc is the box that receives the archived registers.
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::PublicRegisters)});

    sheet::wrappedHeader(t, QRect(405, 60, 6285, 480), 600, 1080);
    sheet::nameRow(t, {1200, 1320});
    sheet::birthRow(t, {1800, 1920}, {.endX = 6720});
    sheet::residenceRow(t, {2400, 2520}, {.province = 4905, .provinceWidth = 555, .cap = 6390});
    sheet::addressRow(t, {3000, 3060});
    // The two guides and the comma stand side by side at the same height of 2040. The first guide
    // ends at 1140 + 3435 = 4575, before the second begins at 5040; that one ends at 6675, before
    // the comma at 6720.
    sheet::writtenGuide(t, QStringLiteral("txtLuogoNasc"), QStringLiteral("Label24"), sheet::dashes(29),
                        QRect(1140, 2040, 3435, 195));
    sheet::writtenGuide(t, QStringLiteral("txtDataNasc"), QStringLiteral("Label30"), sheet::dashes(14),
                        QRect(5040, 2040, 1635, 195));
    sheet::nameMark(t, QStringLiteral(","), 6720, QStringLiteral("Label18"), QRect(6720, 2040, 135, 255));
    // These two labels repeat the second figure of their rows, 1920 for birth and 2520 for
    // residence, and must be moved along with them.
    sheet::placeLabel(t, QStringLiteral("lblNasc"), QRect(240, 1920, 750, 195));
    sheet::placeLabel(t, QStringLiteral("lblRisiedi"), QRect(240, 2520, 1125, 195));
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140);
    // Begins with a space, so it can be joined directly to each of the three openings: neutral,
    // masculine and feminine.
    const QString registers = QStringLiteral(" nei seguenti albi o elenchi tenuti dalla pubblica amministrazione:");
    const QString neutral = QStringLiteral("di essere iscritto/a") + registers;
    fact::statementRows(t,
                        {.lead = neutral,
                         .leadWidth = 7140,
                         .text = QStringLiteral("(denominazione albo) dal (data di iscrizione)."),
                         .leadMasculine = QStringLiteral("di essere iscritto") + registers,
                         .leadFeminine = QStringLiteral("di essere iscritta") + registers});

    const Title title{{8, "Dichiarazione sostitutiva della certificazione di iscrizione"},
                      {10, "in albi o elenchi tenuti dalla pubblica amministrazione"}};
    t.filled = fact::statementFilled(title, 3);
    // A blank form is filled in by hand by anyone, so it gets the neutral "iscritto/a" wording.
    t.blank = fact::statementBlank(title, neutral, 2, 3, 1);
    return t;
}

} // namespace zp
