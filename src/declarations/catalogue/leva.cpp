// Declaration in lieu of the certificate of the position as to military
// service. Worded for a man only, so the sheet has no sex options; the
// position is an editable list of the usual seven that takes any text.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/educationparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType militaryServiceDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::militaryService.window();
    t.listText = declarationname::militaryService.listText();
    t.title = QStringLiteral(
        "Dichiarazione sostitutiva della certificazione di posizione agli effetti degli obblighi militari");
    t.section = QStringLiteral("Obblighi di Leva");
    t.callerCode = QStringLiteral("KeepLeva");
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::MilitaryService)});

    education::sheetTop(t, {.twoLineTitle = true, .declaresY = 4200, .masculine = true});
    const QString lead = QStringLiteral("di trovarsi, agli effetti degli obblighi militari, nella seguente posizione:");
    FieldSpec &position = education::statement(t, {240, 4860, 7455, 405}, lead);
    position.kind = FieldKind::Combo;
    position.items = {"obblighi di leva assolti senza demerito.",
                      "obblighi di leva rinviati per motivi di studio.",
                      "esentato dagli obblighi di leva.",
                      "dispensato dagli obblighi di leva.",
                      "riformato dagli obblighi di leva.",
                      "arruolato in attesa di chiamata.",
                      "congedato per fine ferma."};

    sheet::placeDateRow(t);
    sheet::nameRowLabels(t);

    const QStringList own = {"txtCodFisc"};
    t.tabOrder(sheet::usualOrder(own));
    // Enter leads from the position back to the given name, and leaves the
    // focus where it is in the place and the date of writing.
    t.enterChain(sheet::declarantFields() + own, false);
    t.enterNext += {{"txtCodFisc", "txtNome"}, {"txtQua", "txtQua"}, {"txtOggi", "txtOggi"}};
    t.clearOrder = sheet::clearOrder(own);
    t.required = sheet::requiredFields(own);

    const Title title = Title::centred({QStringLiteral("Dichiarazione sostitutiva della certificazione di posizione"),
                                        QStringLiteral("agli effetti degli obblighi militari")});
    // The position as it stands, on one line.
    t.filled = education::filledPage(title, {Line(lead), Line(ctl("txtCodFisc"))}, {page::filledClose(2)});
    t.blank =
        education::blankPage(title, {Line(lead), Line(dots(141) + " .")},
                             {ConsentBlock(Content("Il sottoscritto")), Gap(1), page::blankSignOff(2, 2)},
                             BlankIntro("Il sottoscritto   " + dots(33) + "   " + dots(33) + ", nato a   " + dots(37)));
    return t;
}

} // namespace zp
