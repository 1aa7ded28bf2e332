// Generic declarations in lieu of a certificate and of an affidavit: the
// declarant's data and a statement typed freely, printed under "DICHIARA".
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {
namespace {

// txtCodFisc is the box of the free statement here, not a tax code. Both filled pages print
// through this, so a change affects the certificate and the affidavit alike.
Content statement()
{
    return cat(ctl("txtCodFisc"), wrapTail());
}

} // namespace

DeclarationType genericCertificateDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::genericCertificate.window();
    t.listText = declarationname::genericCertificate.listText();
    t.title = QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE");
    t.section = QStringLiteral("Dichiarazione Generica");
    t.callerCode = QStringLiteral("KeepGenerica");
    // The import leaves the statement alone: it writes the declarant's boxes, and txtCodFisc is
    // not one of them.
    t.importWrites = declarantImport();

    sheet::statementSheet(t, {.law = lawArt46Sheet()});

    // The printed title copies t.title, which must therefore be set by now; the filled and the
    // blank page then share this one value.
    const Title title{{6, t.title}};
    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(title, cat(DeclarantParagraph(), wrapTail()), Law::Art46, 2),
        DichiaraLine(),
        page::statementThenClose(statement(), false, 2, 2, 1),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold),
        page::blankDeclarant(page::blankOpening(title, 2)),
        page::dottedStatement(5, 1),
        page::blankClose(2, 2, 1),
        EndDoc(),
    };
    return t;
}

// Follows the same steps as the certificate, with the affidavit's wording and art. 47 in place of
// art. 46. Both pages pair declaresNoted() with Art38Footnote(), so neither should be removed
// without the other.
DeclarationType genericAffidavitDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::genericAffidavit.window();
    t.listText = declarationname::genericAffidavit.listText();
    t.wording = Wording::affidavit();
    t.title = QStringLiteral("DICHIARAZIONE SOSTITUTIVA DELL'ATTO DI NOTORIETA'");
    t.section = QStringLiteral("Atto Notorio");
    t.callerCode = QStringLiteral("KeepNotorio");
    t.importWrites = declarantImport();

    // The sheet takes the one-line form of the law text, while the pages below pass Law::Art47.
    sheet::statementSheet(t, {.law = lawLine(Law::Art47OneLine)});

    const Title title{{2, t.title}};
    t.filled = {
        PageSetup(16, Bold),   page::filledOpening(title, cat(DeclarantParagraph(), wrapTail()), Law::Art47, 2),
        page::declaresNoted(), page::statementThenClose(statement(), false, 2),
        Art38Footnote(),       EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold),
        page::blankDeclarant(page::blankOpening(title, 2, Law::Art47), page::declaresNoted()),
        page::dottedStatement(7),
        Gap(1),
        page::blankClose(2, 1, 1),
        Art38Footnote(),
        EndDoc(),
    };
    return t;
}

} // namespace zp
