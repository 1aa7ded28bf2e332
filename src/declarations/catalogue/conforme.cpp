// Declaration in lieu of an affidavit that the copy of an act, document,
// publication or title, described by the declarant and attached, conforms
// to the original. Its note ² goes on to quote the rule on such copies.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {
namespace {

// One statement about an attached copy is put together here three times: as a window sheet, as the
// page printed from that window, and as a blank model to be completed by hand. All three go into a
// single DeclarationType. The sheet takes the copy sentence as one string, the lead given to
// statementSheet, while both pages print it from the two constants below, broken by hand. A change
// of wording therefore has to be made in both places. The pages share the title and the closing
// note, and differ in whether the description comes from a box or is left dotted.
const char *const kCopyLine1 =
    "che la copia dell'atto, documento, pubblicazione o titolo sotto indicato ed allegato alla";
const char *const kCopyLine2 = "presente dichiarazione è conforme all'originale:";

// Note ² continued: what the declaration may cover.
Step copiesNote()
{
    // The lines are broken by hand and start with two blanks instead of a note mark. They read as
    // part of note ² only because both pages put this step directly after Art38Footnote, so the
    // two have to stay together.
    return Footnote(
        {Line("  Ai sensi dell'art. 19, d.p.r. 445 del 28 dicembre 2000, la dichiarazione sostitutiva dell'atto di "
              "notorietà di cui all'art. 47 può"),
         Line("  riguardare anche il fatto che la copia di un atto o di un documento conservato o rilasciato da una "
              "pubblica amministrazione,"),
         Line("  la copia di una pubblicazione ovvero la copia di titoli di studio o di servizio sono conformi "
              "all'originale. Tale dichiarazione"),
         Line("  può altresì riguardare la conformità all'originale della copia dei documenti fiscali che devono "
              "essere obbligatoriamente"),
         Line("  conservati dai privati.")});
}

} // namespace

DeclarationType certifiedCopyDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::certifiedCopy.window();
    t.listText = declarationname::certifiedCopy.listText();
    t.wording = Wording::affidavit();
    t.title = QStringLiteral(
        "Dichiarazione sostitutiva della certificazione di conformità di copia di documento all'originale");
    t.section = QStringLiteral("Copia Conforme");
    t.callerCode = QStringLiteral("KeepConforme");
    t.importWrites = declarantImport();

    sheet::statementSheet(t,
                          {.law = QStringLiteral("(art. 19 e art. 47, d.p.r. 445 del 28 dicembre 2000)"),
                           .boxHeight = 645,
                           .lead = QStringLiteral("che la copia dell'atto, documento, pubblicazione o titolo sotto "
                                                  "indicato ed allegato alla presente dichiarazione è conforme "
                                                  "all'originale:"),
                           .twoLineTitle = true});

    // The same words as t.title, cut after "conformità" for the two centred lines; a change to one
    // has to be repeated in the other.
    const Title title = Title::centred({QStringLiteral("Dichiarazione sostitutiva della certificazione di conformità"),
                                        QStringLiteral("di copia di documento all'originale")});
    // The description printed under the two copy lines is whatever box txtCodFisc holds, whatever
    // its name suggests.
    t.filled = {
        PageSetup(14, Bold, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), wrapTail()), Law::Art19And47),
        page::declaresNoted(),
        Line(kCopyLine1),
        Line(kCopyLine2),
        Gap(1),
        page::statementThenClose(cat(ctl("txtCodFisc"), wrapTail()), false, 1, 1, 1),
        Art38Footnote(),
        copiesNote(),
        EndDoc(),
    };

    // The title is set under the plain scale that PageSetup chooses; ScalePage and Font(14) then
    // apply to the steps after it. Dotted lines stand where the filled page prints txtCodFisc.
    t.blank = {
        PageSetup(14, Bold, Scale::Plain),
        Gap(1),
        TitledHeader(title, Law::Art19And47),
        ScalePage(),
        Font(14),
        Line(" "),
        BlankIntro(),
        page::declaresNoted(),
        Line(kCopyLine1),
        Line(kCopyLine2),
        page::dottedStatement(3),
        Gap(1),
        page::blankClose(2, 1, 1),
        Art38Footnote(),
        copiesNote(),
        EndDoc(),
    };
    return t;
}

} // namespace zp
