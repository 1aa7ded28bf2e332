// Declaration in lieu of the certificate of specialisation, licence,
// training or refresher titles: one free statement, typed or imported from
// the archived qualifications; the blank model explains it in a footnote.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/educationparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// Built like qualificationDeclaration() and importing from the same archive field, so both
// declarations offer the same archived entries. Here too txtCodFisc is the box for the free
// statement.
DeclarationType specialisationDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::specialisation.window();
    t.listText = declarationname::specialisation.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di possesso del titolo di "
                             "specializzazione, abilitazione, formazione, aggiornamento ecc.");
    t.section = QStringLiteral("Titoli di Specializzazione");
    t.callerCode = QStringLiteral("KeepAggiorna");
    t.importWrites =
        declarantImport({importField(QStringLiteral("txtCodFisc"), ArchiveField::ProfessionalQualifications)});

    education::statementSheet(t,
                              {.top = {.twoLineTitle = true},
                               .lead = QStringLiteral("di essere in possesso del seguente titolo:"),
                               .movesOverBox = true});
    sheet::nameRowLabels(t, true);

    // Worded separately from t.title, which ends in "ecc." where this one names the technical
    // qualification. A change to one does not reach the other.
    const Title title = Title::centred(
        {QStringLiteral("Dichiarazione sostitutiva della certificazione di possesso del titolo"),
         QStringLiteral("di specializzazione, abilitazione, formazione, aggiornamento, qualifica tecnica")});
    // The lead-in is written out here, once more for the sheet and again for the blank page, so a
    // new wording has to be entered in all three.
    t.filled = education::filledPage(
        title, {Line("di essere in possesso del seguente titolo:"), Wrap(ctl("txtCodFisc"), true)},
        {page::filledClose(2)});
    // The raised 2 after "titolo" points to the footnote at the end of this page. The filled page
    // has no footnote and so carries the lead-in without the mark.
    t.blank = education::blankPage(
        title, {Line("di essere in possesso del seguente titolo²:"), Line(dots(143)), Line(dots(141) + " .")},
        {page::blankClose(3, 1),
         Footnote(
             "² Indicare il titolo di specializzazione, abilitazione, formazione, aggiornamento, qualifica tecnica.")});
    return t;
}

} // namespace zp
