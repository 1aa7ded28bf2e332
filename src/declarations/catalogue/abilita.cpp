// Declaration in lieu of the certificate of the professional qualification
// held: one free statement, typed or imported from the archived
// qualifications, printed under its lead-in.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/educationparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// Fills one DeclarationType in turn: its names, the archive import, the sheet on screen, then the
// filled and the blank page. Despite its name, txtCodFisc holds the qualification here: the import
// writes to it and the filled page prints it as a wrapped paragraph.
DeclarationType qualificationDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::qualification.window();
    t.listText = declarationname::qualification.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di qualifica professionale posseduta");
    t.section = QStringLiteral("Qualifica Professionale");
    t.callerCode = QStringLiteral("KeepAbilita");
    t.importWrites =
        declarantImport({importField(QStringLiteral("txtCodFisc"), ArchiveField::ProfessionalQualifications)});

    // Shared by the sheet and the blank page, so both read alike; the filled page takes its line
    // from Label14 instead.
    const QString lead = QStringLiteral("di possedere la seguente qualifica professionale:");
    education::statementSheet(t, {.top = {.twoLineTitle = true}, .lead = lead, .movesOverBox = true});
    sheet::nameRowLabels(t);

    const Title title = Title::centred({QStringLiteral("Dichiarazione sostitutiva della certificazione"),
                                        QStringLiteral("di qualifica professionale posseduta")});
    t.filled =
        education::filledPage(title, {Line(ctl("Label14")), Wrap(ctl("txtCodFisc"), true)}, {page::filledClose(3)});
    // Dotted lines replace the statement. The second asks for 141 and adds two characters, a space
    // and the full stop, to match the 143 above.
    t.blank =
        education::blankPage(title, {Line(lead), Line(dots(143)), Line(dots(141) + " .")}, {page::blankClose(4, 1)});
    return t;
}

} // namespace zp
