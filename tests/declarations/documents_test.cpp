// What the generic declarations, the certified copy, the combined
// declaration, the expired document's box and the receiving office's
// attestation have of their own.
#include "declfixture.h"
#include "platform/profilefile.h"
#include "support/sinks.h"

namespace zp {
namespace {

// An inch is 1440 twips and 2.54 cm, so a centimetre is about 566.93 twips. Positions given in
// centimetres below are multiplied by this.
const double kCm = 1440 / 2.54; // twips

class DocumentsTest : public DeclarationTest
{
protected:
    // Sets the person that the windows opened by openFilled() show: surname, name, birth place and
    // date, town, province, CAP, street, number, then the place and date of writing. "Lodi" is
    // there twice, as residence and as place of writing.
    DocumentsTest()
    {
        filledPerson = declarantTexts(
            {"rossi", "Mario", "Pavia", "01/02/1960", "Lodi", "LO", "26900", "via Roma", "3", "Lodi", "12/12/2026"});
    }
};

TEST_F(DocumentsTest, EachTypeKeepsItsAttachmentInItsOwnSection)
{
    // The section does not follow from the window's title: frmDocument, the expired document,
    // keeps its entry under "Certificazione Antimafia".
    const QList<QPair<QString, QString>> cases = {
        {"frmGenerica", "Dichiarazione Generica"},   {"frmNotorio", "Atto Notorio"},
        {"frmConforme", "Copia Conforme"},           {"frmCumulo", "Dichiarazione Contestuale"},
        {"frmDocument", "Certificazione Antimafia"}, {"frmRiceve", "Ufficio Ricevente"},
    };
    for (const auto &[window, section] : cases) {
        SCOPED_TRACE(window.toStdString());
        DeclarationWindow *w = openWithStoredBoxes(window, section);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->text(QStringLiteral("txtOggi")), QStringLiteral("12/12/2026"));
        closeStoringBoxes(w, section);
    }
}

TEST_F(DocumentsTest, NoWordingOfTheSheetHidesUnderABox)
{
    for (const char *window : {"frmGenerica", "frmNotorio", "frmConforme", "frmCumulo", "frmDocument", "frmRiceve"}) {
        SCOPED_TRACE(window);
        DeclarationWindow *w = open(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        QWidget *sheet = w->control(QStringLiteral("Picture1"));
        QList<QRect> boxes;
        for (const QString &name : w->fieldNames()) {
            QWidget *box = w->control(name);
            // A box may sit inside a frame of its own, so its corner is mapped to the sheet; boxes
            // and labels can then be compared in one set of coordinates.
            boxes.append(QRect(box->mapTo(sheet, QPoint()), box->size()));
        }
        // The texts given in the window type's own label list. Labels on the sheet with any other
        // text are left out of the check.
        QStringList wording;
        for (const LabelSpec &l : w->type().labels)
            wording << l.text;
        for (const QLabel *l : sheet->findChildren<QLabel *>()) {
            // Wrapped labels are skipped because the width of their text as a single line says
            // nothing about where it stands.
            if (!wording.contains(l->text()) || l->wordWrap())
                continue;
            // Where the words stand, not the whole label.
            const int inked = QFontMetrics(l->font()).horizontalAdvance(l->text());
            // Takes the narrower of text and label, as text does not show beyond its label.
            QRect ink(l->mapTo(sheet, QPoint()), QSize(std::min(inked, l->width()), l->height()));
            // Centred text starts half of the free width further right: 80 of text in a label of
            // 200 starts 60 in.
            if (l->alignment() & Qt::AlignHCenter)
                ink.moveLeft(ink.left() + (l->width() - ink.width()) / 2);
            for (const QRect &box : boxes)
                EXPECT_FALSE(ink.intersects(box)) << l->text().toStdString();
        }
        closeWindow(w);
    }
}

// --- the three typed statements ------------------------------------------------

struct StatementCase {
    const char *window;
    const char *heading;
    int dottedLines;      // the blank model's space for the statement
    const char *lastLine; // of both pages
};
const QList<StatementCase> kStatementCases = {
    {"frmGenerica", "DICHIARA", 5, "  temporanea dai pubblici uffici o dalla professione e arte\"."},
    {"frmNotorio", "DICHIARA²", 7,
     "  sottoscrittore, all'ufficio competente via fax, tramite un incaricato, oppure a mezzo posta."},
    {"frmConforme", "DICHIARA²", 3, "  conservati dai privati."},
};

TEST_F(DocumentsTest, TheStatementIsTypedOverLinesAndPrintsThemUnderItsHeading)
{
    for (const StatementCase &c : kStatementCases) {
        SCOPED_TRACE(c.window);
        DeclarationWindow *w = openFilled(QString::fromLatin1(c.window));
        ASSERT_TRUE(w);
        // Enter leads from the house number into the statement, where it
        // starts a new line; the place of writing leads to the date and back.
        auto *box = qobject_cast<QPlainTextEdit *>(w->control(QStringLiteral("txtCodFisc")));
        // The cast succeeds for a box of several lines, which is what lets Enter start a new line
        // in it.
        ASSERT_TRUE(box);
        QTest::keyClick(w->control(QStringLiteral("txtNum")), Qt::Key_Return);
        EXPECT_EQ(focusName(w), QStringLiteral("txtCodFisc"));
        // The doubled blank here and the outer blanks in the third line are typed so that the page
        // can show them removed: it prints "una copia" and "di tre".
        QTest::keyClicks(box, "una  copia");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "  di tre ");
        // Two presses of Enter were typed as line breaks, so the focus must not have moved on.
        EXPECT_EQ(focusName(w), QStringLiteral("txtCodFisc"));
        QTest::keyClick(w->control(QStringLiteral("txtQua")), Qt::Key_Return);
        EXPECT_EQ(focusName(w), QStringLiteral("txtOggi"));
        QTest::keyClick(w->control(QStringLiteral("txtOggi")), Qt::Key_Return);
        EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));

        const QStringList lines = printLines(w, true);
        const qsizetype heading = lines.indexOf(QString::fromUtf8(c.heading));
        ASSERT_GE(heading, 0) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("una copia")));
        // The empty typed line stands between the two printed ones.
        const PrintedText *first = printedRun(QStringLiteral("una copia"));
        const PrintedText *third = printedRun(QStringLiteral("di tre") + kTail);
        ASSERT_TRUE(first && third);
        // One line is 14 * 24 = 336 high. Two of them, 672, lie between the printed lines, so the
        // empty typed line keeps its full height.
        EXPECT_DOUBLE_EQ(third->pos.y() - first->pos.y(), 2 * 14 * 24);
        EXPECT_EQ(lines.last(), QString::fromUtf8(c.lastLine));

        const QStringList blank = printLines(w, false);
        // A dotted line is either 143 dots or 141 dots, a blank and a full stop, also 143
        // characters. Both forms are counted, because the writing space may end in the second.
        EXPECT_EQ(blank.count(QString(143, u'.')) + blank.count(QString(141, u'.') + " ."), c.dottedLines);
        EXPECT_TRUE(blank.contains(QString::fromUtf8(c.heading)));
        EXPECT_EQ(blank.last(), QString::fromUtf8(c.lastLine));
        closeWindow(w);
    }
}

TEST_F(DocumentsTest, AStatementOfBlanksIsMissingOneOfLineBreaksIsNot)
{
    for (const StatementCase &c : kStatementCases) {
        SCOPED_TRACE(c.window);
        DeclarationWindow *w = openFilled(QString::fromLatin1(c.window));
        // Blanks alone leave the statement missing, but line breaks count as content: a statement
        // of two empty lines passes as filled.
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("   "));
        EXPECT_TRUE(w->requiredFieldMissing());
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("\n\n"));
        EXPECT_FALSE(w->requiredFieldMissing());
        closeWindow(w);
    }
}

TEST_F(DocumentsTest, TheCertifiedCopyPrintsItsOwnCentredLawLinesAndFixedSentence)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmConforme"));
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("diploma di maturità"));
    const QStringList lines = printLines(w, true);
    const QStringList expected = {
        "Dichiarazione sostitutiva della certificazione di conformità",
        "di copia di documento all'originale",
        "(art. 19 e art. 47, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e "
        "regolamentari in materia",
        "di documentazione amministrativa - Gazzetta Ufficiale n. 42 del 20 febbraio 2001)",
    };
    EXPECT_EQ(lines.mid(0, 4), expected);
    const qsizetype at = lines.indexOf(QStringLiteral("DICHIARA²"));
    // The typed text follows the fixed sentence directly. kTail is expected after its last line,
    // here its single line; in the test of three typed lines the first one is without it.
    EXPECT_EQ(lines.mid(at + 1, 3),
              QStringList({"che la copia dell'atto, documento, pubblicazione o titolo sotto indicato ed allegato alla",
                           "presente dichiarazione è conforme all'originale:", "diploma di maturità" + kTail}));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "  Ai sensi dell'art. 19, d.p.r. 445 del 28 dicembre 2000, la dichiarazione sostitutiva dell'atto di notorietà "
        "di cui all'art. 47 può")));
}

// --- the combined declaration --------------------------------------------------

TEST_F(DocumentsTest, TheCombinedDeclarationStartsEachFactOnALineWordedBySex)
{
    struct Case {
        const char *option;
        const char *io;
        const char *born;
        const char *citizen;
    };
    const QList<Case> cases = {
        {nullptr, "Il/La sottoscritto/a", "di essere nato/a a", "di essere cittadino/a italiano/a;"},
        {"optFemmina", "La sottoscritta", "di essere nata a", "di essere cittadina italiana;"},
        {"optMaschio", "Il sottoscritto", "di essere nato a", "di essere cittadino italiano;"},
    };
    DeclarationWindow *w = openFilled(QStringLiteral("frmCumulo"));
    // A street that would pass the right margin goes on on the next line.
    const QString longStreet = QStringLiteral("via ") + QString(120, u'x');
    w->setText(QStringLiteral("txtVia"), longStreet);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.io);
        if (c.option)
            click(w, QString::fromLatin1(c.option));
        const QStringList lines = printLines(w, true);
        const qsizetype at = lines.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GE(at, 0);
        const QString opening = QString::fromUtf8(c.io) + " ROSSI Mario, a conoscenza delle";
        // The opening is matched by its beginning, on whichever line it stands; the rest of that
        // line is not compared.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(opening); }));
        // Seven lines in a row, so an extra line between two facts or a fact running on from the
        // one before would fail.
        EXPECT_EQ(lines.mid(at + 1, 7),
                  QStringList({QString::fromUtf8(c.born) + " Pavia il 01/02/1960;",
                               "di essere residente nel comune di Lodi (LO), CAP 26900,", "al seguente indirizzo: via",
                               QString(67, u'x'), QString(53, u'x') + " n. 3;", QString::fromUtf8(c.citizen),
                               "di godere dei diritti civili e politici."}));
    }
    const QStringList blank = printLines(w, false);
    // On the blank model the birth takes one line of its own, with a space for the province that
    // the filled wording does not have.
    EXPECT_EQ(blank.at(blank.indexOf(QStringLiteral("DICHIARA")) + 1),
              "di essere nato/a a " + QString(41, u'.') + "  prov. " + QString(11, u'.') + ",  in data "
                  + QString(23, u'.') + " ;");
    EXPECT_TRUE(blank.contains("Il/La sottoscritto/a   " + QString(31, u'.') + "   " + QString(31, u'.')
                               + ", a conoscenza delle"));
}

// --- the expired document's box ------------------------------------------------

TEST_F(DocumentsTest, TheExpiredDocumentsBoxIsPlacedInCentimetresFromThePrintableArea)
{
    // The printable area's width and height, then the expected left and bottom edges of the box,
    // all in centimetres.
    struct Area {
        double w, h, left, bottom;
    };
    // The left edge is 1 cm plus half of what the width lacks to 21 cm: (21 - 21) / 2 + 1 = 1 and
    // (21 - 19) / 2 + 1 = 2. The bottom edge changes with the area too.
    for (const Area &a : {Area{21, 28, 1, 26.5}, Area{19, 29, 2, 26}}) {
        SCOPED_TRACE(a.w);
        printer.area = QSizeF(a.w * kCm, a.h * kCm);
        DeclarationWindow *w = openFilled(QStringLiteral("frmDocument"));
        // The surname is printed trimmed but not in capitals on this form: the row below expects
        // "rossi".
        w->setText(QStringLiteral("txtCognome"), QStringLiteral(" rossi "));
        click(w, QStringLiteral("optMaschio"));
        ASSERT_TRUE(w->printFilled());
        const PrintedPage &page = printer.last().pages.at(0);
        ASSERT_EQ(printer.last().pages.size(), 1);
        ASSERT_EQ(page.shapes.size(), 1);
        EXPECT_EQ(page.shapes[0].kind, PrintedShape::Rectangle);
        // The rectangle runs from its bottom left corner to its top right one, so from.y is larger
        // than to.y. The right edge at 19 cm and the top at 18 cm are the same for both areas.
        EXPECT_NEAR(page.shapes[0].from.x(), a.left * kCm, 1e-6);
        EXPECT_NEAR(page.shapes[0].from.y(), a.bottom * kCm, 1e-6);
        EXPECT_NEAR(page.shapes[0].to.x(), 19 * kCm, 1e-6);
        EXPECT_NEAR(page.shapes[0].to.y(), 18 * kCm, 1e-6);

        // Heights are centimetres from the top of the printable area. The x of a row that is not
        // centred is counted from the box's left edge.
        struct Row {
            const char *text;
            double y;
            double x;
        }; // x < 0: centred on 19.8 cm
        const QList<Row> rows = {
            {"Dichiarazione sostitutiva della certificazione di validità", 18.3, -1},
            {"delle informazioni contenute in documento di identità scaduto", 18.8, -1},
            {"(artt. 45 e 47, d.p.r. 445 del 28 dicembre 2000)", 19.3, -1},
            {"Il sottoscritto rossi Mario, nato a Pavia il 01/02/1960", 20.2, 0.3},
            {"e residente a Lodi (LO), CAP 26900, in via Roma n. 3", 20.7, 0.3},
            {"a conoscenza delle sanzioni previste dall'art. 76 del d.p.r. 445 del 28 dicembre 2000 in caso di "
             "dichiarazioni",
             21.2, 0.3},
            {"Il sottoscritto, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003, presta il suo",
             22.7, 0.3},
            {"svolgimento delle operazioni per le quali la presente dichiarazione viene resa.", 23.7, 0.3},
            {"Firma:  _________________________________", 24.6, 8},
            {"Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445.", 25.6, 0.3},
        };
        for (const Row &r : rows) {
            SCOPED_TRACE(r.text);
            const PrintedText *t = printedRun(QString::fromUtf8(r.text));
            ASSERT_TRUE(t);
            EXPECT_NEAR(t->pos.y(), r.y * kCm, 1e-6);
            // With the left edge at 2 cm, an x of 0.3 means 2.3 cm. A centred row starts at half
            // of what its width leaves of 19.8 cm, wherever the box's left edge is.
            const double x = r.x < 0 ? (19.8 * kCm - t->width) / 2 : (a.left + r.x) * kCm;
            EXPECT_NEAR(t->pos.x(), x, 1e-6);
            EXPECT_EQ(t->font.name, QStringLiteral("Arial"));
            EXPECT_EQ(t->font.size, 10);
            // The two title rows at 18.3 and 18.8 are bold; the law line at 19.3 and everything
            // below it are not.
            EXPECT_EQ(t->font.bold, r.y < 19);
        }
        // Neither the place nor the date of writing is printed.
        EXPECT_FALSE(printer.last().lines().join('\n').contains(QStringLiteral("12/12/2026")));
        // Without the stamp-duty line the number of texts on the blank box is fixed and can be
        // counted.
        w->setTicked(QStringLiteral("chkBollo"), false);
        ASSERT_TRUE(w->printBlank());
        EXPECT_EQ(printer.last().pages.at(0).texts.size(), 12); // three centred lines, eight, the signature
        closeWindow(w);
    }
}

TEST_F(DocumentsTest, TheExpiredDocumentsBlankBoxHasItsWritingRuns)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmDocument"));
    const QStringList lines = printLines(w, false);
    // The declarant's line has no fixed index, so it is taken as the line right after the law
    // reference.
    const QString declarant =
        lines.value(lines.indexOf(QStringLiteral("(artt. 45 e 47, d.p.r. 445 del 28 dicembre 2000)")) + 1);
    // The length is checked on its own as well: a blank too many or too few is hard to see in the
    // text but shows at once as a number.
    EXPECT_EQ(declarant.size(), 118);
    EXPECT_EQ(declarant,
              QStringLiteral("Il/La sottoscritto/a _ _ _ _ _ _ _ _ _ _ _ _ _ _  nato/a a _ _ _ _ _ _ _ _ _ _  "
                             "( _ _ _ )  il  _ _ _ / _ _ _ / _ _ _ _"));
    // The text is looked up whole, with the doubled blanks between its parts and the blank at its
    // end.
    const PrintedText *residence =
        printedRun(QStringLiteral("e residente a  _ _ _ _ _ _ _ _ _ _ _ _ ( _ _ _ ),  CAP _ _ _ _ _ _   in  "
                                  "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _  n. _ _ _ _ "));
    ASSERT_TRUE(residence);
    EXPECT_EQ(residence->text.size(), 115);
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("rossi")));
}

TEST_F(DocumentsTest, TheExpiredDocumentsPromptsSayWhereToPrintAndItsAttachmentIsTheAntiMafiaOne)
{
    const QString onCopy = QStringLiteral(
        "ATTENZIONE: la presente dichiarazione deve essere stampata in calce alla fotocopia del documento di identità "
        "scaduto.");
    // Stored before the window is opened, because the attachment box is filled from the settings
    // at opening.
    writeSetting(QStringLiteral("Certificazione Antimafia"), QStringLiteral("Allegato"), QStringLiteral("/doc/a.pdf"));
    DeclarationWindow *w = openFilled(QStringLiteral("frmDocument"));
    EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/doc/a.pdf"));
    // One answer for each of the two clicks on Stampa. Cancel both times means that just the
    // messages are compared.
    fake.answers = {MsgAnswer::Cancel, MsgAnswer::Cancel};
    click(w, QStringLiteral("lblStampa"));
    // The date is not printed on this form, yet leaving it empty is enough to bring up the message
    // about missing data.
    w->setText(QStringLiteral("txtOggi"), QString());
    click(w, QStringLiteral("lblStampa"));
    ASSERT_EQ(fake.messages.size(), 2);
    // An empty line, written as two CR LF pairs, separates the paragraphs, and the warning about
    // the photocopy closes both messages.
    EXPECT_EQ(fake.messages[0].text, "Premere OK per dare inizio alla stampa.\r\n\r\n" + onCopy);
    EXPECT_EQ(fake.messages[1].text.split(QStringLiteral("\r\n\r\n")),
              QStringList({"Per stampare l'autocertificazione è necessario riempire il modello in tutte le sue parti.",
                           "Premere Annulla se si desidera completare l'inserimento dei dati.",
                           "Premere OK per stampare un modello in bianco da compilare a penna.", onCopy}));
    closeWindow(w);
    EXPECT_EQ(readSetting(QStringLiteral("Certificazione Antimafia"), QStringLiteral("Allegato")),
              QStringLiteral("/doc/a.pdf"));
}

TEST_F(DocumentsTest, TheExpiredDocumentsBoxLandsInItsCentimetrePlacesOnARealPdf)
{
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    DeclarationWindow *w = openFilled(QStringLiteral("frmDocument"));
    const QString pdf = printPdf(w, QStringLiteral("documento.pdf"));
    ASSERT_FALSE(pdf.isEmpty());

    // The page's area on A4, in points: the paper less the page's own
    // margins, 10 pt at the sides and 36 above and below.
    const QRectF area(10, 36, 595 - 20, 842 - 72);
    const double pt = 72 / 2.54; // points per centimetre
    // The box's left edge inside the area, worked out as in the test above: 575 points are about
    // 20.29 cm, so (21 - 20.29) / 2 + 1 gives about 1.36 cm.
    const double left = (21 - area.width() / pt) / 2 + 1;

    const QList<PdfWord> words = pdfWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    // Returns the first word with this text. A word that is not there is reported as a failure and
    // an empty one is returned, so the remaining checks still run.
    auto word = [&words](const QString &text) {
        for (const PdfWord &pw : words)
            if (pw.text == text)
                return pw;
        ADD_FAILURE() << "not in the PDF: " << text.toStdString();
        return PdfWord{};
    };
    // Lines start at their x; their tops stand 0.5 cm apart.
    const PdfWord residence = word(QStringLiteral("residente")), firma = word(QStringLiteral("Firma:"));
    const PdfWord sanctions = word(QStringLiteral("sanzioni")), mendaci = word(QStringLiteral("mendaci"));
    // No sex is chosen, so the line starts with the neutral "Il/La", 0.3 cm inside the box.
    EXPECT_NEAR(word(QStringLiteral("Il/La")).xMin, area.left() + (left + 0.3) * pt, 1.5);
    EXPECT_NEAR(mendaci.xMin, area.left() + (left + 0.3) * pt, 1.5);
    EXPECT_NEAR(firma.xMin, area.left() + (left + 8) * pt, 1.5);
    EXPECT_NEAR(mendaci.yMin - residence.yMin, 1.0 * pt, 1);
    // 24.6 - 21.7 = 2.9 cm. Differences between two words cancel the unknown space above the
    // letters.
    EXPECT_NEAR(firma.yMin - mendaci.yMin, 2.9 * pt, 1);
    // Here a word's top is compared with a computed height instead of another word's top, hence
    // the wider tolerance.
    EXPECT_NEAR(sanctions.yMin - area.top(), 21.2 * pt, 3);
    // The law line is centred on 19.8 cm from the printable area's left edge.
    const PdfWord open = word(QStringLiteral("(artt.")), close = word(QStringLiteral("2000)"));
    // The middle of the line is taken from its first and last word; half of 19.8 cm is 9.9.
    EXPECT_NEAR((open.xMin + close.xMax) / 2, area.left() + 9.9 * pt, 1.5);
}

// Long values (a double surname, a birth place with its frazione, a long
// street; then 160 characters in the name, place and street boxes) measured as the PDF printer
// measures them, on a printer with small borders and on ones with wide
// ones: the box, its text, its signature and its stamp-duty line stand on
// one sheet inside one frame, within the printable area, every typed word
// there.
TEST_F(DocumentsTest, TheExpiredDocumentsBoxWithLongValuesIsOneFrameOnOneSheet)
{
    QString long160;
    // Numbered words of ordinary length, so the text has places to wrap and each word can be
    // looked for by itself.
    for (int i = 0; long160.size() < 160; ++i)
        long160 += QStringLiteral("Parola%1 ").arg(i);
    // Cut to 159 characters and closed with a letter to make exactly 160. The cut falls inside
    // "Parola18", so the last word is "Parola1Z" and the text does not end in a blank.
    long160 = long160.left(159) + u'Z';
    const QStringList values[] = {
        {"Campofregoso della Rovere Malaspina di Fosdinovo Castracani", "Maria Ludovica Benedetta",
         "San Giovanni in Persiceto, frazione San Matteo della Decima (BO)", "27/09/1977",
         "Castelnuovo di Garfagnana, frazione Torrite di Sopra", "LU", "55032",
         "via della Circonvallazione Nuova dei Martiri della Libertà e della Resistenza", "128/B scala C interno 14",
         "Bologna", "12/12/2026"},
        {long160, long160, long160, "27/09/1977", long160, "LU", "55032", long160, "128/B", "Bologna", "12/12/2026"},
    };
    // Extra borders as left, top, right and bottom: none, small ones, wide sides, and wide on all
    // four sides.
    const QMarginsF borders[] = {QMarginsF(), QMarginsF(360, 120, 360, 0), QMarginsF(1500, 0, 1500, 0),
                                 QMarginsF(1500, 1500, 1500, 1500)};
    const QString unused = programFile(QStringLiteral("misure.pdf"));
    // Opened for its font measure, which the check of the lowest line uses below; nothing is
    // printed on it here.
    const std::unique_ptr<PrintSink> pdf = openPdfPrinter(unused);
    for (const QStringList &typed : values) {
        SCOPED_TRACE(typed.first().toStdString());
        DeclarationWindow *w = openWith(QStringLiteral("frmDocument"), declarantTexts(typed));
        ASSERT_TRUE(w);
        // The stamp-duty line must be there, since it is one more line that has to fit inside the
        // frame.
        w->setTicked(QStringLiteral("chkBollo"), true);
        for (const QMarginsF &border : borders) {
            SCOPED_TRACE(border.left());
            SCOPED_TRACE(border.top());
            // Each print gets a new sink of three layers: a PDF printer that measures, the extra
            // border around it, and a recorder that writes to the fixture's printer. The lambda
            // refers to the loop's border, so it is valid for this pass only.
            fake.printerFactory = [&] {
                return std::make_unique<MeasuredRecordingSink>(
                    std::make_unique<WideBorderSink>(openPdfPrinter(unused), border), &printer);
            };
            ASSERT_TRUE(w->printFilled());
            const PrintedDocument &d = printer.last();
            // Growing text must enlarge the one frame; it may not continue on a second sheet or in
            // a second rectangle.
            ASSERT_EQ(d.pages.size(), 1);
            const PrintedPage &page = d.pages.at(0);
            ASSERT_EQ(page.shapes.size(), 1);
            // The rectangle is recorded from bottom to top, and normalized() swaps the corners
            // where needed so that top() is really the upper edge.
            const QRectF frame = QRectF(page.shapes[0].from, page.shapes[0].to).normalized();
            // A second sink with the same border, made just to ask how large the printable area is
            // in this pass.
            const QSizeF area = WideBorderSink(openPdfPrinter(unused), border).printableArea();
            EXPECT_GE(frame.top(), 0);
            EXPECT_LE(frame.bottom(), area.height() + 1e-6);
            EXPECT_LE(frame.right(), area.width());
            QString text;
            for (const PrintedText &t : page.texts) {
                // An empty text has nothing to place inside the frame.
                if (t.text.isEmpty())
                    continue;
                SCOPED_TRACE(t.text.toStdString());
                // Collects the printed pieces, separated by blanks, for the search for the typed
                // words after the loop.
                text += t.text + ' ';
                EXPECT_GT(t.pos.x(), frame.left());
                EXPECT_LT(t.pos.x() + t.width, frame.right());
                EXPECT_GT(t.pos.y(), frame.top());
                // The height of the text's own font is added, so the whole line and not just its
                // start has to lie above the bottom edge.
                EXPECT_LT(t.pos.y() + pdf->measure().lineHeight(t.font), frame.bottom());
            }
            for (const char *box : {"txtCognome", "txtNome", "txtLuogoNasc", "txtCitta", "txtVia", "txtNum"})
                for (const QString &word : w->text(QString::fromLatin1(box)).split(' '))
                    EXPECT_TRUE(text.contains(word)) << box << ": " << word.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Firma:")));
            EXPECT_TRUE(text.contains(QStringLiteral("Esente da imposta di bollo")));
        }
        // Puts the plain recorder back before the next set of values; the lambda above refers to a
        // border that is gone once the inner loop has ended.
        fake.printerFactory = printer.factory();
        closeWindow(w);
    }
}

// --- the receiving office's attestation ---------------------------------------

const QString kOffice = QStringLiteral("Ufficio Ricevente");

TEST_F(DocumentsTest, TheOfficeKeysComeBackAtTheNextOpeningWrittenInTheirOrder)
{
    DeclarationWindow *w = open(QStringLiteral("frmRiceve"));
    ASSERT_TRUE(w);
    // control() gives null for a name the window does not have; this form has neither the
    // stamp-duty tick box nor the sex frame, province and CAP.
    EXPECT_FALSE(w->control(QStringLiteral("chkBollo")));
    for (const char *absent : {"frmSesso", "txtProv", "txtCAP"})
        EXPECT_FALSE(w->control(QString::fromLatin1(absent))) << absent;
    EXPECT_EQ(focusName(w), QStringLiteral("txtVia"));
    // Typed with outer blanks and stored without them, as the settings text below shows.
    w->setText(QStringLiteral("txtVia"), QStringLiteral(" Comune di Lodi "));
    w->setText(QStringLiteral("txtCitta"), QStringLiteral("istruttore"));
    w->setText(QStringLiteral("txtNum"), QStringLiteral("Bianchi Carla"));
    w->setText(QStringLiteral("txtQua"), QStringLiteral("Lodi"));
    // Closing the window is what writes the keys, so the settings are read after it.
    closeWindow(w);
    const QString ini = QString::fromLatin1(readProgramFile(QStringLiteral("ZelvanoPro.ini")));
    // Compared as one text, so the order of the keys and the line ends count too. The empty
    // attachment is written as well, and the place of writing goes to the section shared with the
    // other declarations.
    EXPECT_TRUE(ini.contains(QStringLiteral("[Ufficio Ricevente]\r\nAllegato=\r\nIntestazione=Comune di Lodi\r\n"
                                            "Qualifica Funzionario=istruttore\r\n"
                                            "Cognome e Nome Funzionario=Bianchi Carla\r\n[Autocertificazioni]\r\n"
                                            "Luogo Stesura=Lodi\r\n")))
        << ini.toStdString();

    w = open(QStringLiteral("frmRiceve"));
    EXPECT_EQ(w->text(QStringLiteral("txtVia")), QStringLiteral("Comune di Lodi"));
    EXPECT_EQ(w->text(QStringLiteral("txtCitta")), QStringLiteral("istruttore"));
    EXPECT_EQ(w->text(QStringLiteral("txtNum")), QStringLiteral("Bianchi Carla"));
    // Vuota empties the office boxes too, sends the focus to the heading and
    // leaves the options; closing then stores the empty values.
    click(w, QStringLiteral("FF"));
    click(w, QStringLiteral("optBollo"));
    // Fills the boxes again so that there is something in each for Vuota to empty.
    fillAll(w);
    click(w, QStringLiteral("picVuota"));
    EXPECT_EQ(focusName(w), QStringLiteral("txtVia"));
    for (const QString &box : w->fieldNames())
        EXPECT_EQ(w->text(box), QString()) << box.toStdString();
    // The chosen title and stamp-duty options survive the emptying, and with them the label
    // "Sig.ra".
    EXPECT_TRUE(w->ticked(QStringLiteral("FF")) && w->ticked(QStringLiteral("optBollo")));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("Sig.ra"));
    closeWindow(w);
    // The empty heading replaced the stored one: emptying the form and closing it also clears what
    // the next opening shows.
    EXPECT_EQ(readSetting(kOffice, QStringLiteral("Intestazione")), QString());
    EXPECT_EQ(open(QStringLiteral("frmRiceve"))->text(QStringLiteral("txtNum")), QString());
}

TEST_F(DocumentsTest, TheAttestationsEnterMapIsNoRing)
{
    DeclarationWindow *w = open(QStringLiteral("frmRiceve"));
    // No entry leads back to txtVia. From txtNum the focus goes to txtCognome, so the office's
    // heading is passed once and the following boxes repeat.
    const QList<QPair<QString, QString>> map = {
        {"txtVia", "txtCognome"},   {"txtCognome", "txtNome"}, {"txtNome", "txtLuogoNasc"},
        {"txtLuogoNasc", "txtQua"}, {"txtQua", "txtOggi"},     {"txtOggi", "txtCitta"},
        {"txtCitta", "txtNum"},     {"txtNum", "txtCognome"},  {"txtDataNasc", "txtCognome"}};
    for (const auto &[from, to] : map) {
        SCOPED_TRACE(from.toStdString());
        // The start is set for each pair, since txtVia and txtDataNasc cannot be reached by Enter
        // from another box.
        w->control(from)->setFocus();
        QTest::keyClick(w->control(from), Qt::Key_Return);
        EXPECT_EQ(focusName(w), to);
    }
    // No box turns letters into capitals.
    QTest::keyClicks(w->control(QStringLiteral("txtCognome")), "ab");
    EXPECT_EQ(w->text(QStringLiteral("txtCognome")), QStringLiteral("ab"));
}

TEST_F(DocumentsTest, TheStampDutyFrameHoldsTheReasonAndChoosesTheStampLine)
{
    DeclarationWindow *w = open(QStringLiteral("frmRiceve"));
    QWidget *reason = w->control(QStringLiteral("txtDataNasc"));
    ASSERT_TRUE(reason);
    // The reason lies in the stamp-duty frame and FF in a different one, so choosing a title does
    // not undo the choice of the stamp line.
    EXPECT_EQ(reason->parentWidget(), w->control(QStringLiteral("fraBollo")));
    EXPECT_EQ(w->control(QStringLiteral("FF"))->parentWidget(), w->control(QStringLiteral("Picture3")));
    // The boxes without a guide under them are as borderless as the others.
    for (const char *box : {"txtDataNasc", "txtCitta", "txtNum", "txtVia"})
        EXPECT_FALSE(edit(w, QString::fromLatin1(box))->hasFrame()) << box;

    fillAll(w);
    w->setText(QStringLiteral("txtDataNasc"), QStringLiteral(" atto esente "));
    const QString due = QStringLiteral("(Marca da bollo vigente annullata con timbro dell'ufficio)");
    const QString exempt = QStringLiteral("(Esente dall'imposta di bollo in quanto atto esente)");
    // Prints the page and returns two places, first the stamp line and then the exemption; a line
    // that was not printed leaves its place empty. One comparison thus shows what is there and
    // what is not.
    auto stampLines = [&] {
        const QStringList lines = printLines(w, true);
        return QStringList({lines.contains(due) ? due : QString(), lines.contains(exempt) ? exempt : QString()});
    };
    EXPECT_EQ(stampLines(), QStringList({QString(), QString()})); // neither chosen

    // A starting point away from both options, so the focus found after each click comes from that
    // click.
    w->control(QStringLiteral("txtNome"))->setFocus();
    click(w, QStringLiteral("optBollo")); // selects it and does nothing more
    EXPECT_EQ(focusName(w), QStringLiteral("optBollo"));
    EXPECT_EQ(stampLines(), QStringList({due, QString()}));

    click(w, QStringLiteral("optEsente"));
    // Choosing the exemption leads straight to the box for its reason, unlike the other option,
    // which keeps the focus itself.
    EXPECT_EQ(focusName(w), QStringLiteral("txtDataNasc"));
    EXPECT_EQ(stampLines(), QStringList({QString(), exempt}));
    // The reason is not a required box: left empty, the line is printed with nothing after "in
    // quanto" and the form still counts as complete.
    w->setText(QStringLiteral("txtDataNasc"), QString());
    EXPECT_TRUE(printLines(w, true).contains(QStringLiteral("(Esente dall'imposta di bollo in quanto )")));
    EXPECT_FALSE(w->requiredFieldMissing());
}

TEST_F(DocumentsTest, TheAttestationPrintsTheTitleAndTheDocumentCentredAndItsOwnPrompts)
{
    DeclarationWindow *w = open(QStringLiteral("frmRiceve"));
    // fillAll() puts a text made from the box's own name into each box, which is why the name
    // below reads "VtxtNome".
    fillAll(w);
    w->setText(QStringLiteral("txtCognome"), QStringLiteral(" rossi "));
    w->setText(QStringLiteral("txtLuogoNasc"), QStringLiteral(" carta di identità n. AB1 "));
    click(w, QStringLiteral("FM"));
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    const QStringList lines = printLines(w, true);
    const qsizetype at = lines.indexOf(QStringLiteral("Sig. rossi VtxtNome"));
    ASSERT_GE(at, 0) << lines.join('\n').toStdString();
    // The title, the document and the closing sentence must follow one another directly, with the
    // document's outer blanks removed.
    EXPECT_EQ(lines.mid(at + 1, 3),
              QStringList({"identificato a mezzo di", "carta di identità n. AB1",
                           "ha reso e sottoscritto in mia presenza la presente dichiarazione."}));
    const PrintedText *name = printedRun(QStringLiteral("Sig. rossi VtxtNome"));
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->font.bold && name->font.underline && name->font.size == 12);
    // Centred in the width of the printer's area, allowing a difference of 1 for rounding.
    EXPECT_NEAR(name->pos.x(), (printer.area.width() - name->width) / 2, 1);

    fake.answers = {MsgAnswer::Cancel, MsgAnswer::Cancel};
    click(w, QStringLiteral("lblStampa"));
    // A blank heading makes the form incomplete, so the second click asks about missing data while
    // the first asked to confirm.
    w->setText(QStringLiteral("txtVia"), QStringLiteral(" "));
    click(w, QStringLiteral("lblStampa"));
    const QString back =
        QStringLiteral("ATTENZIONE: la presente attestazione deve essere stampata sul retro dell'autocertificazione.");
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[0].text,
              "Premere OK per dare inizio alla stampa dell'attestazione riservata all'ufficio ricevente.\r\n\r\n"
                  + back);
    EXPECT_EQ(fake.messages[1].text.split(QStringLiteral("\r\n\r\n")).first(),
              QStringLiteral("Per stampare l'attestazione riservata all'ufficio ricevente è necessario riempire il "
                             "modello in tutte le sue parti."));
    EXPECT_EQ(fake.messages[1].text.split(QStringLiteral("\r\n\r\n")).last(), back);
    // After Cancel the focus goes to txtCognome and not to txtVia, the box that is empty.
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));

    // With no factory there is no printer to open. The heading is still blank, so Ok agrees to the
    // blank model, and the message that follows is the one about the printer.
    fake.printerFactory = nullptr;
    fake.answers = {MsgAnswer::Ok};
    click(w, QStringLiteral("lblStampa"));
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Impossibile stampare il modello corrente.\r\n\r\nLa stampante potrebbe "
                             "non essere configurata correttamente.\r\n\r\nNon è impostata alcuna stampante "
                             "predefinita."));

    // The recorder has to be back before the blank model can be printed and read.
    fake.printerFactory = printer.factory();
    const QStringList blank = printLines(w, false);
    EXPECT_EQ(blank.last(),
              QStringLiteral("¹ Per gli atti esenti da imposta di bollo, indicare gli estremi "
                             "dell'esenzione nello spazio sottostante e apporre il timbro dell'ufficio."));
    EXPECT_TRUE(blank.contains(QStringLiteral("Sig./Sig.ra ") + QString(121, u'.')));
    // The surname is still in its box, so its absence shows that the blank model does not print
    // what was typed.
    EXPECT_FALSE(blank.join('\n').contains(QStringLiteral("rossi")));
}

} // namespace
} // namespace zp
