// The pension-collection delegation's two printed pages: the pension as
// two-column rows between rules of underscores, the delegate's paragraph,
// and the blank model's own lines.
#include "declfixture.h"

#include <QCheckBox>

namespace zp {
namespace {

// Key that filled() passes to openWith(); the tests below get their windows through that helper.
const QString kWindow = QStringLiteral("frmDelega");
// Eighty underscores, printed once above and once below the pension rows. The other solid rules
// the tests expect have 96, 43 and 27 underscores, so comparing whole strings tells them apart.
const QString kRule = QString(80, QLatin1Char('_'));

// Joins n underscores with single blanks, giving 2n - 1 characters with none at the ends:
// spaced(3) is "_ _ _", spaced(24) has 47 characters, and spaced(0) is empty. Blanks around such a
// run belong to the expected line, not to this helper.
QString spaced(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("_");
    return l.join(QLatin1Char(' '));
}

// Adds one ready-filled window to the shared fixture. The tests choose options on it, print with
// printLines(), and then look either at the returned lines or, for positions and fonts, at
// printedRuns() and findRun().
class DelegaPrintTest : public DeclarationTest
{
protected:
    // Opens the window with all 24 boxes filled and no sex option chosen; a test that needs the
    // wording of one sex chooses the options itself before printing.
    DeclarationWindow *filled()
    {
        // Several values carry outer blanks on purpose. The pension and delegate values come out
        // trimmed, while txtQua and txtOggi keep theirs. The box names do not tell the content:
        // txtPrezzo04 is the delegate's birth date, txtPrezzo03 the street, txtNomeMed06 the town
        // and txtNomeMed05 the CAP.
        return openWith(kWindow,
                        {{"txtCognome", "rossi"},
                         {"txtNome", "Maria"},
                         {"txtLuogoNasc", "Napoli"},
                         {"txtDataNasc", "01/02/1940"},
                         {"txtCitta", "Roma"},
                         {"txtProv", "RM"},
                         {"txtCAP", "00100"},
                         {"txtVia", "via Appia"},
                         {"txtNum", "12"},
                         {"txtCodFisc", "  Roma Eur  "},
                         {"txtNomeMed01", " VO"},
                         {"txtPrezzo01", "12345678 "},
                         {"txtNomeMed02", " bianchi "},
                         {"txtPrezzo02", "Luca"},
                         {"txtNomeMed03", "Milano"},
                         {"txtPrezzo04", "03/04/1970"},
                         {"txtPrezzo03", "via Po"},
                         {"txtNomeMed04", "7"},
                         {"txtNomeMed06", "Torino"},
                         {"txtPrezzo05", "TO"},
                         {"txtNomeMed05", "10100"},
                         {"txtPrezzo06", "BNCLCU70D03F205X"},
                         {"txtQua", " Roma "},
                         {"txtOggi", "05/06/2026 "}});
    }
};

TEST_F(DelegaPrintTest, FilledPageRunsItsRowsInOrder)
{
    DeclarationWindow *w = filled();
    // Declarant and delegate get opposite sexes, so wording taken from the wrong pair of options
    // would show up in the sentences below.
    w->chooseOption(QStringLiteral("optFemmina"));
    w->chooseOption(QStringLiteral("FM"));
    const QStringList lines = printLines(w, true);
    // The paragraphs are wrapped over several printed lines. Joining the lines with a blank lets a
    // sentence be searched whole, wherever the breaks fall.
    const QString all = lines.join(' ');

    EXPECT_EQ(
        lines.mid(0, 2),
        QStringList({"Dichiarazione sostitutiva della certificazione di delega", "alla riscossione della pensione"}));
    // The law reference runs on past this line, so just its beginning is compared here; the blank
    // model's test fixes both of its lines in full.
    EXPECT_TRUE(lines.value(2).startsWith(QStringLiteral("(art. 47, d.p.r. 445 del 28 dicembre 2000 - Testo Unico")));
    // The box holds "rossi" and the page says "ROSSI": the declarant's surname is put in capitals,
    // the first name is left as typed.
    EXPECT_TRUE(all.contains(QStringLiteral(
        "La sottoscritta ROSSI Maria, nata a Napoli il 01/02/1940, e residente a Roma (RM), CAP 00100, in via Appia "
        "n. 12, a conoscenza delle sanzioni")));
    // The sentence's two blanks after "medesima," join as one; the
    // delegate's values are trimmed and the surname keeps its case.
    EXPECT_TRUE(all.contains(QStringLiteral(
        "di delegare a riscuotere in suo nome e vece quanto dovuto in relazione alla medesima, esonerando l'INPS e "
        "l'ufficio pagatore da ogni responsabilità al riguardo, il Sig. bianchi Luca nato a Milano il 03/04/1970 e "
        "residente in via Po n. 7, Torino (TO), CAP 10100, codice fiscale: BNCLCU70D03F205X.")));

    // From "DICHIARA" to the close, line by line (paragraph lines aside).
    const QStringList pension = {
        "DICHIARA",       "essendo titolare della seguente pensione:", kRule, "Sede:\tRoma Eur",
        "Categoria:\tVO", "Numero di certificato:\t12345678",          kRule};
    const qsizetype at = lines.indexOf(QStringLiteral("DICHIARA"));
    // Strictly greater than 0, because the title and the declarant's paragraph stand before the
    // heading. It also stops on the -1 of a heading that was not found, before mid() uses the
    // index.
    ASSERT_GT(at, 0);
    // Caption and value are two runs on one printed line, and such a line reads here as caption,
    // tab, value.
    EXPECT_EQ(lines.mid(at, pension.size()), pension);
    // The place and date of writing are printed as typed: " Roma " and "05/06/2026 " give " Roma ,
    // 05/06/2026 .", with the blanks before the comma and the full stop. The consent wording takes
    // four lines at the filled page's larger font.
    const QStringList close = {
        "La sottoscritta, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,",
        "presta il suo consenso al trattamento dei dati personali esclusivamente per le finalità e",
        "nell'ambito dello svolgimento delle operazioni per le quali la presente dichiarazione",
        "viene resa.",
        " Roma , 05/06/2026 .",
        QString(43, QLatin1Char('_')),
        "(firma per esteso e leggibile)",
        "Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445.",
        QString(27, QLatin1Char('_'))};
    const qsizetype consent = lines.indexOf(close.first());
    // The consent must come after the pension block; this also rejects -1 when the wording or its
    // first line break has changed.
    ASSERT_GT(consent, at);
    EXPECT_EQ(lines.mid(consent, close.size()), close);
    EXPECT_EQ(lines.last(), QStringLiteral("  temporanea dai pubblici uffici o dalla professione e arte\"."));
}

// The two-column rows and their rules: caption at column 5, value at
// column 50 on the same line, an empty line after each row on the filled
// page, none after the last row on the blank model.
TEST_F(DelegaPrintTest, PensionRowsStandInTwoColumnsBetweenRules)
{
    // One page of the two, the three values it should show and the distance from the last row down
    // to the closing rule.
    struct Case {
        bool filled;
        QString values[3];
        double gapBeforeRule;
    };
    // What the blank model prints in place of each value, although the boxes of the window are
    // filled.
    const QString blank = spaced(24);
    const QList<Case> cases = {
        {true, {"Roma Eur", "VO", "12345678"}, 2 * lineHeight(12)},
        {false, {blank, blank, blank}, lineHeight(12)},
    };
    const char *captions[] = {"Sede:", "Categoria:", "Numero di certificato:"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filled ? "filled" : "blank");
        // The returned lines are not used. The call prints the page whose runs printedRuns() and
        // findRun() then give, so it has to come before both.
        printLines(filled(), c.filled);
        const QList<PrintedText> t = printedRuns();
        const qsizetype opening = findRun(kRule);
        ASSERT_GE(opening, 0);
        EXPECT_EQ(t[opening].pos.x(), 600);
        EXPECT_EQ(t[opening].font.size, 12);
        // Holds the height of the last thing passed: first the opening rule, then each row. With L
        // as lineHeight(12), the rows stand 2L, 4L and 6L below the opening rule, and the closing
        // rule 8L below it on the filled page or 7L on the blank model.
        double y = t[opening].pos.y();
        for (int row = 0; row < 3; ++row) {
            // Searching from the opening rule on keeps a caption's match inside the pension block.
            const qsizetype caption = findRun(QString::fromLatin1(captions[row]), opening);
            ASSERT_GE(caption, 0);
            // The value is expected as the run right after its caption, which is how the two
            // columns are paired here.
            const PrintedText &value = t[caption + 1];
            EXPECT_EQ(value.text, c.values[row]);
            // An empty line between the rule and the first row and between the rows.
            EXPECT_EQ(t[caption].pos, QPointF(column(5, 12), y + 2 * lineHeight(12)));
            // Compared with the caption's own height, so a value that slips to the next line fails
            // even if its column is right.
            EXPECT_EQ(value.pos, QPointF(column(50, 12), t[caption].pos.y()));
            y = t[caption].pos.y();
        }
        // Starts one past the opening rule, whose text is the same; starting at it would find the
        // opening rule again.
        const qsizetype closing = findRun(kRule, opening + 1);
        ASSERT_GE(closing, 0);
        // After the loop y is the height of the third row, so this is the gap between that row and
        // the rule.
        EXPECT_EQ(t[closing].pos.y() - y, c.gapBeforeRule);
    }
}

// Replaces the pension office with a text too long for one line and follows its pieces down to the
// next caption, checking column, line step and right edge on the way.
TEST_F(DelegaPrintTest, ALongPensionValueGoesOnUnderItsColumnWithinTheMargin)
{
    DeclarationWindow *w = filled();
    // Seventeen characters twelve times, less the final blank, make 203. Trimming matters for the
    // comparison at the end: the printed pieces joined by single blanks must equal this text.
    const QString longOffice = QStringLiteral("Sede provinciale ").repeated(12).trimmed();
    w->setText(QStringLiteral("txtCodFisc"), longOffice);
    printLines(w, true);
    const qsizetype caption = findRun(QStringLiteral("Sede:"));
    ASSERT_GE(caption, 0);
    const QList<PrintedText> t = printedRuns();
    QStringList value;
    qsizetype i = caption + 1;
    // The runs between "Sede:" and "Categoria:" are the pieces of the value. The loop also stops
    // at the end of the list; the last assertion tells the two endings apart.
    for (; i < t.size() && t[i].text != QStringLiteral("Categoria:"); ++i) {
        // value.size() is the number of pieces already collected: 0 puts the first piece on the
        // caption's own line, 1 puts the second one line lower, and so on.
        EXPECT_EQ(t[i].pos, QPointF(column(50, 12), t[caption].pos.y() + value.size() * lineHeight(12)));
        // The piece's right end counts, not its start: position plus width may reach 10100 at
        // most.
        EXPECT_LE(t[i].pos.x() + t[i].width, 11000 - 900) << t[i].text.toStdString(); // the right margin
        value << t[i].text;
    }
    // Makes sure the text was long enough to wrap; with one piece the checks on the following
    // lines would prove nothing.
    EXPECT_GT(value.size(), 1);
    EXPECT_EQ(value.join(' '), longOffice); // every word, in order
    ASSERT_LT(i, t.size());                 // the next caption follows
}

TEST_F(DelegaPrintTest, EachOptionPairRewritesOnlyItsOwnParagraph)
{
    // A null option means that nothing is chosen for that person. The strings are the words
    // expected in the opening, the delegate's birth, the delegate's title and the start of the
    // consent paragraph.
    struct Case {
        const char *declarant, *delegate;
        QString opens, born, delegation, io;
    };
    // The end of the fixed delegation wording. Searching from it ties the title to its place, as
    // in "al riguardo, il Sig. bianchi Luca nato a Milano".
    const QString sentence = QStringLiteral("al riguardo, ");
    // The two chosen cases cross the sexes, woman with man and man with woman, so a pair that
    // touched the other's paragraph would fail.
    const QList<Case> cases = {
        {nullptr, nullptr, "Il/La sottoscritto/a ROSSI Maria, nato/a a Napoli", "nato/a a Milano",
         "il/la Sig./ra bianchi", "Il/La sottoscritto/a"},
        {"optFemmina", "FM", "La sottoscritta ROSSI Maria, nata a Napoli", "nato a Milano", "il Sig. bianchi",
         "La sottoscritta"},
        {"optMaschio", "FF", "Il sottoscritto ROSSI Maria, nato a Napoli", "nata a Milano", "la Sig.ra bianchi",
         "Il sottoscritto"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.delegate ? c.delegate : "none");
        // A new window per case starts without a choice, so no option carries over from the case
        // before; it is closed at the end of the pass.
        DeclarationWindow *w = filled();
        if (c.declarant)
            w->chooseOption(QString::fromLatin1(c.declarant));
        if (c.delegate)
            w->chooseOption(QString::fromLatin1(c.delegate));
        const QString all = printLines(w, true).join(' ');
        EXPECT_TRUE(all.contains(c.opens));
        EXPECT_TRUE(all.contains(sentence + c.delegation + QStringLiteral(" Luca ") + c.born));
        // The consent paragraph must open with the declarant's wording, not the delegate's.
        EXPECT_TRUE(all.contains(c.io + QStringLiteral(", a conoscenza dell'informativa")));
        closeWindow(w);
    }
}

TEST_F(DelegaPrintTest, DichiaraAndTheCloseHaveTheirOwnFontsOnEachPage)
{
    // The heading keeps its size on both pages and changes in weight; the consent paragraph
    // changes in size, from 14 on the filled page to 10 on the blank model.
    struct Case {
        bool filled;
        bool dichiaraBold;
        double consentPt;
    };
    for (const Case &c : {Case{true, false, 14}, Case{false, true, 10}}) {
        SCOPED_TRACE(c.filled ? "filled" : "blank");
        printLines(filled(), c.filled);
        const QList<PrintedText> t = printedRuns();
        const qsizetype declares = findRun(QStringLiteral("DICHIARA"));
        ASSERT_GE(declares, 0);
        EXPECT_EQ(t[declares].font.size, 14);
        EXPECT_EQ(t[declares].font.bold, c.dichiaraBold);
        // Centred in the full width.
        EXPECT_EQ(t[declares].pos.x(), (11000 - t[declares].width) / 2);
        // The run that holds these words is the first line of the consent paragraph; its later
        // lines are not measured.
        for (const PrintedText &run : t)
            if (run.text.contains(QStringLiteral("a conoscenza dell'informativa"))) {
                EXPECT_EQ(run.font.size, c.consentPt);
            }
        const qsizetype signature = findRun(QStringLiteral("(firma per esteso e leggibile)"));
        ASSERT_GE(signature, 0);
        EXPECT_EQ(t[signature].font.size, 10);
        // The column is counted in the width of the size 10 font, the caption's own size.
        EXPECT_EQ(t[signature].pos.x(), column(82, 10));
    }
}

// Unticked, the footnote rule follows the signature's empty lines directly.
TEST_F(DelegaPrintTest, TheStampDutyLineFollowsTheSignatureOnlyWhenTicked)
{
    // gapLines counts the empty lines between the signature's caption and whatever is printed
    // next.
    struct Case {
        bool filled;
        int gapLines;
    };
    const QString stamp =
        QStringLiteral("Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445.");
    for (const Case &c : {Case{true, 2}, Case{false, 1}}) {
        for (bool ticked : {true, false}) {
            SCOPED_TRACE(QString::fromLatin1("%1 %2").arg(c.filled).arg(ticked).toStdString());
            DeclarationWindow *w = filled();
            // The tick is set outright for both values, so the result does not depend on how the
            // window opens.
            qobject_cast<QCheckBox *>(w->control(QStringLiteral("chkBollo")))->setChecked(ticked);
            const QStringList lines = printLines(w, c.filled);
            const qsizetype at = lines.indexOf(QStringLiteral("(firma per esteso e leggibile)"));
            ASSERT_GT(at, 0);
            // Unticked, the stamp-duty line leaves no gap: the 27 underscores above the footnotes
            // become the very next line.
            EXPECT_EQ(lines.value(at + 1), ticked ? stamp : QString(27, QLatin1Char('_')));
            // Looked up again among the runs, because a printed line can hold more than one run
            // and an index into the lines would not fit.
            const qsizetype sign = findRun(QStringLiteral("(firma per esteso e leggibile)"));
            const PrintedText next = printedRuns()[sign + 1];
            // From one line to the next is one height, so gapLines empty lines make gapLines + 1
            // heights: three on the filled page, two on the blank model, ticked or not.
            EXPECT_EQ(next.pos.y() - printedRuns()[sign].pos.y(), (c.gapLines + 1) * lineHeight(10));
            closeWindow(w);
        }
    }
}

// Compares the whole blank model down to the footnote rule, line by line, and then makes sure that
// none of the typed values or chosen wordings reached it.
TEST_F(DelegaPrintTest, BlankModelPrintsItsOwnLinesAndNoValue)
{
    DeclarationWindow *w = filled();
    // Both options are chosen so that the expected "Il/La sottoscritto/a" and "il/la Sig./ra"
    // prove that the blank model ignores them.
    w->chooseOption(QStringLiteral("optFemmina"));
    w->chooseOption(QStringLiteral("FF"));
    const QStringList lines = printLines(w, false);
    const QString b3 = QStringLiteral("   ");
    // The declarant's spaces are dotted, the pension's and the delegate's are spaced underscores;
    // the number of characters in each is part of the layout being checked.
    auto dots = [](int n) { return QString(n, QLatin1Char('.')); };
    const QStringList expected = {
        "Dichiarazione sostitutiva della certificazione di delega",
        "alla riscossione della pensione",
        "(art. 47, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e regolamentari in "
        "materia di",
        "documentazione amministrativa - Gazzetta Ufficiale n. 42 del 20 febbraio 2001)",
        QString(96, QLatin1Char('_')),
        "Il/La sottoscritto/a" + b3 + dots(34) + b3 + dots(34) + ", nato/a a" + b3 + dots(38),
        "il " + dots(8) + "/" + dots(8) + "/" + dots(13) + ", e residente a" + b3 + dots(48) + ", prov. " + dots(12)
            + ", CAP " + dots(15) + ",",
        "in via/piazza" + b3 + dots(63) + b3 + "n.  " + dots(13) + ", a conoscenza delle sanzioni",
        "previste dall'art. 76 del d.p.r. 445 del 28 dicembre 2000 nel caso di dichiarazioni mendaci e di",
        "formazione o uso di atti falsi¹,",
        "DICHIARA",
        "essendo titolare della seguente pensione:",
        kRule,
        "Sede:\t" + spaced(24),
        "Categoria:\t" + spaced(24),
        "Numero di certificato:\t" + spaced(24),
        kRule,
        "di delegare a riscuotere in suo nome e vece quanto dovuto in relazione alla medesima, esonerando",
        "l'INPS e l'ufficio pagatore da ogni responsabilità al riguardo, il/la Sig./ra",
        "cognome:  " + spaced(12) + "   nome: " + spaced(12) + "   nato/a a  " + spaced(14),
        "il " + spaced(3) + " / " + spaced(3) + " / " + spaced(5) + "   e residente in via " + spaced(22) + "   n. "
            + spaced(6),
        "città:  " + spaced(14) + "   prov. " + spaced(4) + "   CAP " + spaced(6) + " , codice fiscale " + spaced(11)
            + " .",
        "Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003, presta il suo "
        "consenso al trattamento",
        "dei dati personali esclusivamente per le finalità e nell'ambito dello svolgimento delle operazioni per le "
        "quali "
        "la presente",
        "dichiarazione viene resa.",
        "LUOGO E DATA:   " + QString(36, QLatin1Char('_')) + ", ______/______/____________ .",
        QString(43, QLatin1Char('_')),
        "(firma per esteso e leggibile)",
        "Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445.",
        QString(27, QLatin1Char('_')),
    };
    // The footnotes are left out of this comparison; the next line checks their number.
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    EXPECT_EQ(lines.size(), expected.size() + 9); // the nine footnote lines
    // "ROSSI" and "rossi" are both listed because the filled page changes the case. "Sig.ra" and
    // "sottoscritta" do not occur in the neutral "Sig./ra" and "sottoscritto/a", so they would
    // betray a chosen sex.
    for (const char *value : {"ROSSI", "rossi", "bianchi", "Roma Eur", "12345678", "Sig.ra", "sottoscritta"})
        EXPECT_FALSE(lines.join('\n').contains(QString::fromUtf8(value))) << value;
}

TEST_F(DelegaPrintTest, FilledPageReachesARealPdfOnOnePage)
{
    // Reading the text back needs an outside program, so the test is skipped on a machine without
    // it.
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    DeclarationWindow *w = filled();
    // The declarant's sex stays open, so the same page must show neutral wording for the declarant
    // and feminine wording for the delegate.
    w->chooseOption(QStringLiteral("FF"));
    const QString raw = pdfText(printPdf(w, QStringLiteral("delega.pdf")));
    ASSERT_FALSE(raw.isEmpty());
    // pdftotext ends each page with a form feed, so one form feed means one page.
    EXPECT_EQ(raw.count(QLatin1Char('\f')), 1) << "pages";
    EXPECT_EQ(pdfRow(raw, QStringLiteral("Dichiarazione sostitutiva")),
              QStringLiteral("Dichiarazione sostitutiva della certificazione di delega"));
    EXPECT_EQ(pdfRow(raw, QStringLiteral("alla riscossione")), QStringLiteral("alla riscossione della pensione"));
    EXPECT_EQ(pdfRow(raw, QStringLiteral("DICHIARA")), QStringLiteral("DICHIARA"));
    // The two columns come out on one row each.
    EXPECT_EQ(pdfRow(raw, QStringLiteral("Sede:")), QStringLiteral("Sede: Roma Eur"));
    EXPECT_EQ(pdfRow(raw, QStringLiteral("Categoria:")), QStringLiteral("Categoria: VO"));
    EXPECT_EQ(pdfRow(raw, QStringLiteral("Numero di certificato:")), QStringLiteral("Numero di certificato: 12345678"));
    // Turns line breaks and repeated blanks into single blanks, so that a phrase is found even
    // where it wraps. The blank typed before "Roma" can no longer be checked here.
    const QString text = raw.simplified();
    for (const char *part : {"Il/La sottoscritto/a ROSSI Maria, nato/a a Napoli",
                             "la Sig.ra bianchi Luca nata a Milano il 03/04/1970", "codice fiscale: BNCLCU70D03F205X.",
                             "Roma , 05/06/2026 .", "(firma per esteso e leggibile)", "temporanea dai pubblici uffici"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

} // namespace
} // namespace zp
