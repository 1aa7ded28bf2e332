// Declaration in lieu of the certificate of enjoying civil and political
// rights. The declared fact is fixed wording; the printed title is a plain
// line at the margin.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType civilRightsDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmPolitici");
    t.listText = QStringLiteral(" - Godimento dei diritti civili e politici");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di godimento dei diritti civili e politici");
    t.section = QStringLiteral("Diritti Politici");
    t.callerCode = QStringLiteral("KeepPolitici");

    const QString statement = QStringLiteral("di godere dei diritti civili e politici.");

    sheet::twoLineHeader(t, 660, 1110);
    sheet::declarantRows(t, {.name = 1200, .birth = 1800, .residence = 2400, .address = 3000});
    sheet::sanctions(t, 3600);
    sheet::declares(t, 4140);
    t.label(QStringLiteral("Label14"), statement, 240, 4680);
    sheet::placeDateRow(t);

    sheet::usualLists(t);
    sheet::sexOptions(t);

    const Title title{t.title};
    t.filled = {
        PageSetup(14, Bold),
        page::filledOpening(title),
        DichiaraLine(),
        Line(statement),
        Gap(1),
        page::filledClose(6),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold),
        page::blankOpening(title, 3),
        BlankIntro(),
        DichiaraLine(),
        Line(statement),
        Gap(1),
        page::blankClose(4, 5),
        EndDoc(),
    };
    return t;
}

} // namespace zp
