// Declaration in lieu of the certificate of the purchase of medicines sold
// without a prescription, for the deduction from income tax. The declarant
// and the tax year stand on the first sheet page; the medicines, up to
// eight rows of name and price, the total and the place and date on the
// second. Red text links switch the pages; Enter runs round each page on
// its own. The filled page prints only the rows that hold something.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"
#include "toolkit/fonts.h"

namespace zp {
namespace {

const QString kSecond = QStringLiteral("picSeconda");
constexpr int kRows = 8;

QString nameBox(int row)
{
    return QStringLiteral("txtNomeMed%1").arg(row, 2, 10, QLatin1Char('0'));
}
QString priceBox(int row)
{
    return QStringLiteral("txtPrezzo%1").arg(row, 2, 10, QLatin1Char('0'));
}

void pageOne(DeclarationType &t)
{
    sheet::twoLineHeader(t, 660, 1110, true);
    sheet::declarantRows(t,
                         {.name = 1200,
                          .birth = 1860,
                          .residence = 2520,
                          .address = 3240,
                          .birthAt = {.place = 1320, .placeWidth = 3255},
                          .residenceAt = {.capText = 5880, .cap = 6360, .end = 7380}});
    sheet::sanctions(t, 3840);
    sheet::declares(t, 4380);
    t.label(QStringLiteral("lblDic01"),
            QStringLiteral("ai fini della detrazione dall'imposta sul reddito dovuta per l'anno"), 240, 4920);
    t.field(QStringLiteral("txtCodFisc"), 5820, 4860, 1155, 315);
    t.label(QStringLiteral("lblDic02"), QStringLiteral("di aver"), 7080, 4920);
    t.label(QStringLiteral("lblDic03"),
            QStringLiteral("acquistato i seguenti medicinali senza obbligo di prescrizione medica necessari per l'uso"),
            240, 5340);
}

void pageTwo(DeclarationType &t)
{
    sheet::PageBuilder second(t, kSecond);
    second.label(QStringLiteral("lblDic04"), QStringLiteral("proprio e dei familiari fiscalmente a carico:"), 240, 240);
    second.rectangle(300, 600, 7395, 4335);

    const TextLook heads{faceName(Face::Verdana), 9.75, true, QColor(0, 0, 255), std::nullopt};
    for (const auto &[name, caption, x, y] :
         {std::tuple{"lblNomeMed", "Nome Medicinale", 480, 780},
          std::tuple{"lblPrezzoMed", "Prezzo in Euro", 5400, 780}, std::tuple{"lblTotale", "TOTALE", 480, 4500}}) {
        second.label(QString::fromLatin1(name), QString::fromLatin1(caption), x, y).look = heads;
    }

    auto tableBox = [&second](const QString &name, int x, int y, int w) -> FieldSpec & {
        FieldSpec &f = second.field(name, x, y, w, 315);
        f.bordered = true;
        f.guide = false;
        return f;
    };
    for (int row = 1; row <= kRows; ++row) {
        const int y = 1080 + 420 * (row - 1);
        tableBox(nameBox(row), 480, y, 4695);
        tableBox(priceBox(row), 5400, y, 2115).align = Qt::AlignRight;
    }
    tableBox(QStringLiteral("txtPrezzoTot"), 5400, 4440, 2115).align = Qt::AlignRight;

    sheet::placeDateRow(t, {.y = 5160, .page = kSecond, .shift = 60});
}

// One medicine row, name at column 5 and price at column 74; on a
// printable area narrower than laid out, the price column keeps its
// distance from the right side, so that an amount prints whole, and the
// name's rule on the blank model gives up as much of its end.
constexpr TwoColumns twoColumns{5, 74, true};

Title title()
{
    return Title::centred({"Dichiarazione sostitutiva della certificazione di acquisto medicinali",
                           "senza obbligo di prescrizione medica"});
}

PageScript filledPage()
{
    PageScript rows;
    for (int row = 1; row <= kRows; ++row)
        rows.push_back(
            twoColumns(trim(nameBox(row)), trim(priceBox(row))).when(filled(nameBox(row)) || filled(priceBox(row))));

    PageScript page = {
        PageSetup(14, Bold, Scale::Plain),
        Gap(1),
        TitledHeader(title(), Law::Art46),
        Font(14, NotBold),
        Gap(1),
        Wrap(DeclarantParagraph(), true),
        page::declaresCentred(),
        Font(10),
        Gap(1),
        Font(14),
        Wrap(cat(ctl("lblDic01"), " ", ctl("txtCodFisc"), " ", ctl("lblDic02"), " ", ctl("lblDic03"), " ",
                 ctl("lblDic04")),
             true),
        Font(12),
        Gap(1),
        Tab(5, underscores(76)),
        Gap(1),
        Font(Underline),
        twoColumns("Nome Medicinale", "Prezzo in Euro"),
        Gap(1),
        Font(NotUnderline),
        Block(QStringLiteral("MedicineRows"), rows),
        Gap(1),
        twoColumns("TOTALE", trim("txtPrezzoTot")),
        Tab(5, underscores(76)),
        Gap(1),
        Font(14),
        ConsentBlock(Form::Filled),
        Gap(1),
        Font(10),
        page::filledSignOff(2, 0),
        EndDoc(),
    };
    return page;
}

PageScript blankPage()
{
    PageScript rows;
    for (int row = 1; row <= kRows; ++row)
        rows.push_back(twoColumns(underscores(44), underscores(22)));

    return {
        PageSetup(14, Bold, Scale::Plain),
        Gap(1),
        TitledHeader(title(), Law::Art46),
        page::blankDeclarantAt12(),
        ScalePage(),
        Font(12, NotBold),
        Gap(1),
        Line("ai fini della detrazione dall'imposta sul reddito dovuta per l'anno  " + dots(14)
             + "  di aver acquistato i seguenti"),
        Gap(1),
        Line("medicinali senza obbligo di prescrizione medica, necessari per l'uso proprio e dei familiari "
             "fiscalmente"),
        Gap(1),
        Line("a carico:"),
        Gap(1),
        Font(Underline),
        // The first ruled row's column 5 lies behind the heading: it begins
        // on the next line.
        twoColumns("Nome Medicinale", "Prezzo in Euro").noEnd(),
        Font(NotUnderline),
        Block(QStringLiteral("MedicineRows"), rows),
        twoColumns("TOTALE", underscores(22)),
        Gap(1),
        page::blankCloseAt10(2, 2),
        EndDoc(),
    };
}

} // namespace

DeclarationType medicineDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::medicine.window();
    t.listText = declarationname::medicine.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di acquisto medicinali senza obbligo "
                             "di prescrizione medica");
    t.section = QStringLiteral("Acquisto Medicinali");
    t.callerCode = QStringLiteral("KeepMedicine");
    t.importWrites = declarantImport();
    t.importShowsFirstPage = true; // back to the first page after an import
    t.pages << kSecond;

    pageOne(t);
    pageTwo(t);
    // Both links end at the table's right edge, their text set to the right.
    sheet::textLinks(t,
                     {.second = kSecond,
                      .ahead = QPoint(6000, 5820),
                      .back = QPoint(6000, 5880),
                      .aheadFocus = nameBox(1),
                      .look = {.family = faceName(Face::MsSansSerif),
                               .pt = 9.75,
                               .bold = false,
                               .colour = QColor(255, 0, 0),
                               .underline = true},
                      .width = 1695,
                      .align = Qt::AlignRight});
    sheet::sexOptions(t);
    t.hoverSurfaces = {QStringLiteral("imgLogo")};

    const QStringList first = sheet::declarantFields() + QStringList{"txtCodFisc"};
    QStringList second, table;
    for (int row = 1; row <= kRows; ++row)
        second << nameBox(row) << priceBox(row);
    for (int row = 1; row <= kRows; ++row)
        table << nameBox(row);
    for (int row = 1; row <= kRows; ++row)
        table << priceBox(row);
    second << "txtPrezzoTot"
           << "txtQua"
           << "txtOggi";
    sheet::twoPageLists(t, first, second);
    t.required = sheet::requiredFields({"txtCodFisc", "txtPrezzoTot"});
    t.clearOrder = sheet::clearOrder(QStringList{"txtCodFisc"} + table + QStringList{"txtPrezzoTot"});

    t.filled = filledPage();
    t.blank = blankPage();
    return t;
}

} // namespace zp
