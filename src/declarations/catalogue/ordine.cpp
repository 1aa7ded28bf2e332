// Declaration in lieu of the certificate of membership of a professional
// order: the order's name is typed or imported into a multi-line box and
// printed as a wrapped paragraph.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/declaredfactparts.h"
#include "toolkit/fonts.h"

namespace zp {

// The sheet is laid out with the shared rows and then adjusted label by label, while both printed
// pages come from the fact:: helpers. The title and the lead sentence are held in locals so that
// the uses cannot drift apart.
DeclarationType professionalOrderDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::professionalOrder.window();
    t.listText = declarationname::professionalOrder.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di appartenenza a ordini professionali");
    t.section = QStringLiteral("Ordini Professionali");
    t.callerCode = QStringLiteral("KeepOrdine");
    // Adds one write to the declarant's import: the archive's professional order goes into
    // txtCodFisc, which on this sheet is the box for the order's name.
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::ProfessionalOrder)});

    sheet::wrappedHeader(t, QRect(285, 60, 6525, 480), 600, 1080);
    sheet::placeLabel(t, QStringLiteral("Label35"), QRect(45, 600, 7005, 450));
    sheet::nameRow(t, {1200, 1320});
    sheet::birthRow(t, {1800, 1920});
    sheet::residenceRow(t, {2400, 2520}, {.provinceWidth = 645, .close = 5640, .cap = 6435});
    sheet::addressRow(t, {3000, 3060});
    sheet::nameMark(t, QStringLiteral(","), 6780, QStringLiteral("Label18"));
    // Labels are addressed by name, so these rectangles are set after the shared rows for birth,
    // residence and address. The three keep one left edge, 240, and one height, 195; only the
    // widths differ.
    sheet::placeLabel(t, QStringLiteral("lblNasc"), QRect(240, 1920, 750, 195));
    sheet::placeLabel(t, QStringLiteral("lblRisiedi"), QRect(240, 2520, 1125, 195));
    sheet::placeLabel(t, QStringLiteral("lblIndi"), QRect(240, 3060, 1815, 195));
    sheet::sanctions(t, 3660);
    sheet::placeLabel(t, QStringLiteral("Label21"), QRect(240, 3660, 7635, 390));
    sheet::declares(t, 4140, 3405);
    sheet::placeLabel(t, QStringLiteral("Label13"), QRect(3405, 4140, 1245, 285));
    // Shared by the sheet's lead and the blank model, so the two show the same sentence.
    const QString member = QStringLiteral("di appartenere al seguente ordine professionale:");
    // The line break after the placeholder is part of the text at opening.
    fact::statementRows(
        t, {.lead = member, .leadWidth = 4125, .text = QStringLiteral("(denominazione ordine professionale)\r\n")});
    sheet::nameRowLabels(t);
    // Label35 alone gets Times New Roman and an explicit size; the labels in the next call get MS
    // Sans Serif with no size given.
    sheet::labelFont(t, {QStringLiteral("Label35")}, faceName(Face::TimesNewRoman), 9.75);
    sheet::labelFont(t, {"lblIo", "lblNasc", "lblRisiedi", "lblIndi", "Label21", "Label14"},
                     faceName(Face::MsSansSerif));

    // The second line is much shorter, so it starts at column 26 instead of 6. The filled page and
    // the blank model both use this title.
    const Title title{{6, "Dichiarazione sostitutiva della certificazione di appartenenza"},
                      {26, "a ordini professionali"}};
    t.filled = fact::statementFilled(title, 2, 2);
    t.blank = fact::statementBlank(title, member, 1, 2, 2);
    return t;
}

} // namespace zp
