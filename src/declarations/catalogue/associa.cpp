// Declaration in lieu of the certificate of enrolment in associations or
// social bodies of any kind: a free statement in a multi-line box, led by a
// line that follows the declarant's sex.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType associationDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmAssocia");
    t.listText = QStringLiteral(" - Iscrizione presso associazioni o formazioni sociali di qualsiasi tipo");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione presso associazioni o "
                             "formazioni sociali di qualsiasi tipo");
    t.section = QStringLiteral("Iscrizione presso Associazioni");
    t.callerCode = QStringLiteral("KeepAssocia");

    sheet::wrappedHeader(t, QRect(405, 90, 6285, 480), 600, 1080);
    sheet::nameRow(t, {1200, 1320});
    sheet::birthRow(t, {1800, 1920});
    sheet::residenceRow(t, {2400, 2520}, {.provinceWidth = 645, .close = 5640, .cap = 6435});
    sheet::addressRow(t, {3000, 3060});
    sheet::nameMark(t, QStringLiteral(","), 6780, QStringLiteral("Label18"));
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140);
    const QString lead = QStringLiteral("presso le seguenti associazioni o formazioni sociali:");
    t.label(QStringLiteral("Label14"), QStringLiteral("di essere iscritto/a ") + lead, 240, 4440, 6045, 195);
    sheet::statementBox(
        t, QStringLiteral("(denominazione dell'associazione o formazione sociale) dal (data di iscrizione)."));
    sheet::placeDateRow(t);

    sheet::statementLists(t);
    OptionGroupSpec &sex = sheet::sexOptions(t);
    sex.options[0].captions.append({QStringLiteral("Label14"), QStringLiteral("di essere iscritto ") + lead});
    sex.options[1].captions.append({QStringLiteral("Label14"), QStringLiteral("di essere iscritta ") + lead});
    t.hoverSurfaces = {QStringLiteral("txtCodFisc"), QStringLiteral("Label21")};

    const Title title{{9, "Dichiarazione sostitutiva della certificazione di iscrizione"},
                      {10, "presso associazioni o formazioni sociali di qualsiasi tipo"}};
    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(title),
        DichiaraLine(),
        Line(ctl("Label14")), Gap(1),
        Wrap(ctl("txtCodFisc")),
        Gap(1),
        page::filledClose(3),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold),
        page::blankOpening(title, 2),
        BlankIntro(),
        DichiaraLine(),
        Line(QStringLiteral("di essere iscritto/a ") + lead), Gap(1),
        Line(dots(143)), Gap(1),
        Line(dots(141) + " ."), Gap(1),
        page::blankClose(4, 1),
        EndDoc(),
    };
    return t;
}

} // namespace zp
