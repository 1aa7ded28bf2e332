// What the declarations of enrolment in registers, of membership of a
// professional order or of associations, of a VAT number and of a tax code
// have of their own.
#include "declfixture.h"

#include "platform/profilefile.h"

#include <QCheckBox>

namespace zp {
namespace {

const QString kAlbo = QStringLiteral("frmAlbo");
const QString kOrdine = QStringLiteral("frmOrdine");
const QString kAssocia = QStringLiteral("frmAssocia");
const QString kIva = QStringLiteral("frmIva");
const QString kFiscale = QStringLiteral("frmFiscale");

double lineHeight(double pt) { return pt * 24; }
// A tab column of the recording printer, from the page scale's x = 0.
double column(int n, double pt) { return 600 + (n - 1) * pt * 10; }

class RegistersTest : public DeclarationTest
{
protected:
    DeclarationWindow *openFilled(const QString &window)
    {
        DeclarationWindow *w = open(window);
        const QList<QPair<QString, QString>> values = {
            {"txtCognome", "neri"}, {"txtNome", "Paolo"}, {"txtLuogoNasc", "Asti"},
            {"txtDataNasc", "05/06/1970"}, {"txtCitta", "Alba"}, {"txtProv", "CN"}, {"txtCAP", "12051"},
            {"txtVia", "via Roma"}, {"txtNum", "8"}, {"txtQua", "Alba"}};
        for (const auto &[k, v] : values)
            w->setText(k, v);
        return w;
    }

    QStringList print(DeclarationWindow *w, bool filledPage)
    {
        EXPECT_TRUE(filledPage ? w->printFilled() : w->printBlank());
        return printer.last().lines();
    }

    QList<PrintedText> texts() const
    {
        QList<PrintedText> all;
        for (const PrintedPage &p : printer.last().pages)
            all += p.texts;
        return all;
    }

    // The first run that is `text` (or starts with it), at or after run `from`.
    qsizetype find(const QString &text, bool prefix = false, qsizetype from = 0) const
    {
        const QList<PrintedText> t = texts();
        for (qsizetype i = from; i < t.size(); ++i)
            if (prefix ? t[i].text.startsWith(text) : t[i].text == text)
                return i;
        ADD_FAILURE() << "not printed: " << text.toStdString();
        return -1;
    }

    void closeWindow(DeclarationWindow *w)
    {
        const QString name = w->objectName();
        w->close();
        ASSERT_TRUE(closed(name));
    }
};

TEST_F(RegistersTest, EachTypeKeepsItsAttachmentInItsOwnSection)
{
    const QList<QPair<QString, QString>> cases = {
        {kAlbo, "Iscrizione in Albi"},
        {kOrdine, "Ordini Professionali"},
        {kAssocia, "Iscrizione presso Associazioni"},
        {kIva, "Possesso Partita IVA"},
        {kFiscale, "Possesso Codice Fiscale"},
    };
    for (const auto &[window, section] : cases) {
        SCOPED_TRACE(window.toStdString());
        writeSetting(section, QStringLiteral("Allegato"), QStringLiteral("/doc/") + window);
        DeclarationWindow *w = open(window);
        EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/doc/") + window);
        w->setText(QStringLiteral("txtAllegato"), QStringLiteral(" /altro "));
        closeWindow(w);
        EXPECT_EQ(readSetting(section, QStringLiteral("Allegato")), QStringLiteral("/altro"));
    }
}

// The options rewrite the statement's lead line only where the sheet has
// one that speaks of the declarant; the filled page prints the line as it
// stands, the blank page always the neutral one.
TEST_F(RegistersTest, SexOptionsRewriteTheLeadLineOfRegistersAndAssociations)
{
    const QString albo = QStringLiteral(" nei seguenti albi o elenchi tenuti dalla pubblica amministrazione:");
    const QString associa = QStringLiteral(" presso le seguenti associazioni o formazioni sociali:");
    const QString ordine = QStringLiteral("di appartenere al seguente ordine professionale:");
    struct Case { QString window; const char *option; QString lead, neutral; };
    const QList<Case> cases = {
        {kAlbo, nullptr, "di essere iscritto/a" + albo, "di essere iscritto/a" + albo},
        {kAlbo, "optMaschio", "di essere iscritto" + albo, "di essere iscritto/a" + albo},
        {kAlbo, "optFemmina", "di essere iscritta" + albo, "di essere iscritto/a" + albo},
        {kAssocia, nullptr, "di essere iscritto/a" + associa, "di essere iscritto/a" + associa},
        {kAssocia, "optMaschio", "di essere iscritto" + associa, "di essere iscritto/a" + associa},
        {kAssocia, "optFemmina", "di essere iscritta" + associa, "di essere iscritto/a" + associa},
        {kOrdine, "optFemmina", ordine, ordine},
        {kIva, "optFemmina", "che il numero della propria partita IVA è il seguente:",
         "che il numero della propria partita IVA è il seguente:"},
        {kFiscale, "optMaschio", "che il numero del proprio codice fiscale è il seguente:",
         "che il numero del proprio codice fiscale è il seguente:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString() + " " + (c.option ? c.option : "none"));
        DeclarationWindow *w = openFilled(c.window);
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("X"));
        const QString female = c.option && QByteArray(c.option) == "optFemmina" ? "a" : "o";
        if (c.option) {
            w->control(QStringLiteral("txtVia"))->setFocus();
            QTest::mouseClick(w->control(QString::fromLatin1(c.option)), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
            EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nat") + female + QStringLiteral(" a"));
        }
        EXPECT_EQ(w->text(QStringLiteral("Label14")), c.lead);

        const QStringList filled = print(w, true);
        const qsizetype declares = filled.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GT(declares, 0);
        EXPECT_EQ(filled.value(declares + 1), c.lead);
        const QString io = !c.option ? QStringLiteral("Il/La sottoscritto/a")
                           : female == "a" ? QStringLiteral("La sottoscritta")
                                            : QStringLiteral("Il sottoscritto");
        EXPECT_TRUE(filled.join(' ').contains(io + QStringLiteral(" NERI Paolo, ")));
        EXPECT_TRUE(filled.contains(io + QStringLiteral(", a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,")));

        const QStringList blank = print(w, false);
        const qsizetype blankDeclares = blank.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GT(blankDeclares, 0);
        EXPECT_EQ(blank.value(blankDeclares + 1), c.neutral);
        closeWindow(w);
    }
}

// The statement box: its text at opening passes the test and prints as the
// statement, blanks alone are missing, a lone line break is not, and Vuota
// empties it for good.
TEST_F(RegistersTest, TheStatementBoxPrintsItsDefaultAndCountsOnlyBlanksAsEmpty)
{
    struct Case { QString window, defaultStatement; };
    const QList<Case> cases = {
        {kAlbo, "(denominazione albo) dal (data di iscrizione)."},
        {kOrdine, "(denominazione ordine professionale)"},
        {kAssocia, "(denominazione dell'associazione o formazione sociale) dal (data di iscrizione)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        auto *box = qobject_cast<QPlainTextEdit *>(w->control(QStringLiteral("txtCodFisc")));
        ASSERT_TRUE(box);

        fake.answers = {MsgAnswer::Ok};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
        QStringList lines = printer.last().lines();
        qsizetype declares = lines.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GT(declares, 0);
        // The statement wrapped (a closing line break adds no line), then the consent.
        const qsizetype consent = lines.indexOf(QStringLiteral(
            "Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"));
        ASSERT_GT(consent, declares + 2);
        EXPECT_EQ(lines.mid(declares + 2, consent - declares - 2).join(' ').toStdString(),
                  c.defaultStatement.toStdString());

        // Several typed lines print as several lines, runs of blanks as one.
        box->setPlainText(QStringLiteral("Albo A  dal 2001\nAlbo B dal 2002"));
        lines = print(w, true);
        declares = lines.indexOf(QStringLiteral("DICHIARA"));
        EXPECT_EQ(lines.mid(declares + 2, 2).join('|').toStdString(), "Albo A dal 2001|Albo B dal 2002");

        const int documents = printer.documents.size();
        box->setPlainText(QStringLiteral("   "));
        fake.answers = {MsgAnswer::Cancel};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
        EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
        box->setPlainText(QStringLiteral("\n"));
        fake.answers = {MsgAnswer::Cancel};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
        EXPECT_EQ(printer.documents.size(), documents);

        w->clear();
        EXPECT_EQ(box->toPlainText(), QString());
        closeWindow(w);
    }
}

TEST_F(RegistersTest, AStatementOfMoreThanAHundredLinesEndsInThePrinterErrorBox)
{
    DeclarationWindow *w = openFilled(kAlbo);
    QStringList many;
    for (int i = 0; i < 101; ++i)
        many << QStringLiteral("albo %1").arg(i);
    w->setText(QStringLiteral("txtCodFisc"), many.join('\n'));
    fake.answers = {MsgAnswer::Ok};
    w->printCommand();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Errore nella periferica di stampa"));
    EXPECT_TRUE(printer.documents.isEmpty());
    EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), many.join('\n'));
}

TEST_F(RegistersTest, EnterWalksEachSheetInItsOrder)
{
    const QStringList declarant = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",
                                   "txtProv", "txtCAP", "txtVia", "txtNum", "txtCodFisc"};
    const QStringList writing = {"txtQua", "txtOggi", "txtCognome"};
    struct Case { QString window; QList<QStringList> chains; bool statementBox; };
    const QList<Case> cases = {
        {kAlbo, {declarant, writing}, true},
        {kOrdine, {declarant, writing}, true},
        {kAssocia, {declarant, writing}, true},
        {kIva, {declarant + writing}, false},
        {kFiscale, {declarant + writing}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = open(c.window);
        for (const QStringList &chain : c.chains) {
            w->control(chain.first())->setFocus();
            for (int i = 1; i < chain.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                EXPECT_EQ(focusName(w), chain[i]) << "after " << chain[i - 1].toStdString();
            }
        }
        // Tab visits the same boxes, the place and date after the own one.
        w->control(QStringLiteral("txtNum"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusName(w), QStringLiteral("txtQua"));
        if (c.statementBox) {
            // Enter in the statement adds a line and stays.
            auto *box = qobject_cast<QPlainTextEdit *>(w->control(QStringLiteral("txtCodFisc")));
            box->setFocus();
            box->setPlainText(QStringLiteral("a"));
            box->moveCursor(QTextCursor::End);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(focusName(w), QStringLiteral("txtCodFisc"));
            EXPECT_EQ(box->toPlainText(), QStringLiteral("a\n"));
        }
        closeWindow(w);
    }
}

// The VAT number and the tax code print exactly as typed, at column 25 in
// 18 pt regular, on a line of their own; the blank model leaves twenty
// spaced underscores at column 18.
TEST_F(RegistersTest, TheNumberPrintsAsTypedOnALineOfItsOwn)
{
    for (const QString &window : {kIva, kFiscale}) {
        SCOPED_TRACE(window.toStdString());
        DeclarationWindow *w = openFilled(window);
        const QString typed = QStringLiteral("  it 0123 abc  ");
        w->setText(QStringLiteral("txtCodFisc"), typed);
        print(w, true);
        QList<PrintedText> t = texts();
        const qsizetype lead = find(QStringLiteral("che il numero del"), true);
        ASSERT_GE(lead, 0);
        const PrintedText &number = t[lead + 1];
        EXPECT_EQ(number.text, typed);
        EXPECT_EQ(number.pos.x(), column(25, 18));
        EXPECT_EQ(number.font.size, 18);
        EXPECT_FALSE(number.font.bold);
        EXPECT_EQ(number.pos.y() - t[lead].pos.y(), 2 * lineHeight(14));
        // One empty line at 18 pt, then the consent at 14 pt.
        EXPECT_EQ(t[lead + 2].pos.y() - number.pos.y(), 2 * lineHeight(18));
        EXPECT_EQ(t[lead + 2].font.size, 14);

        print(w, false);
        t = texts();
        const qsizetype gap = find(QStringLiteral("_ _ _"), true);
        ASSERT_GE(gap, 0);
        EXPECT_EQ(t[gap].text, QStringList(20, QStringLiteral("_")).join(' '));
        EXPECT_EQ(t[gap].pos.x(), column(18, 18));
        EXPECT_FALSE(printer.last().lines().join(' ').contains(QStringLiteral("abc")));
        closeWindow(w);
    }
}

// The empty lines that tell the pages apart: under the header's rule, above
// and below the signature. Counted in empty lines of the row's font.
TEST_F(RegistersTest, EachPageKeepsItsOwnSpacing)
{
    struct Case
    {
        QString window;
        int filledAfterRule;      // tab-column headers only; -1: centred header
        int filledBelowSignature;
        int blankAboveSignature, blankBelowSignature;
    };
    const QList<Case> cases = {
        {kAlbo, 3, 3, 3, 1},
        {kOrdine, 2, 2, 2, 2},
        {kAssocia, 3, 3, 4, 1},
        {kIva, -1, 2, 4, 2},
        {kFiscale, -1, 2, 3, 3},
    };
    const QString rule96(96, QLatin1Char('_'));
    const QString signature(43, QLatin1Char('_'));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("X"));
        for (bool filledPage : {true, false}) {
            SCOPED_TRACE(filledPage ? "filled" : "blank");
            print(w, filledPage);
            const QList<PrintedText> t = texts();
            const qsizetype rule = find(rule96);
            ASSERT_GE(rule, 0);
            if (filledPage && c.filledAfterRule >= 0)
                EXPECT_EQ(t[rule + 1].pos.y() - t[rule].pos.y(), (c.filledAfterRule + 1) * lineHeight(10));
            if (c.filledAfterRule < 0) {
                // Two lines holding one blank each at 14 pt under the centred rule.
                EXPECT_EQ(t[rule + 1].text, QStringLiteral(" "));
                EXPECT_EQ(t[rule + 2].text, QStringLiteral(" "));
                EXPECT_EQ(t[rule + 1].font.size, 14);
            }
            const qsizetype sign = find(signature);
            ASSERT_GE(sign, 0);
            if (!filledPage)
                EXPECT_EQ(t[sign].pos.y() - t[sign - 1].pos.y(), (c.blankAboveSignature + 1) * lineHeight(10));
            EXPECT_EQ(t[sign + 1].text, QStringLiteral("(firma per esteso e leggibile)"));
            const int below = filledPage ? c.filledBelowSignature : c.blankBelowSignature;
            EXPECT_EQ(t[sign + 2].pos.y() - t[sign + 1].pos.y(), (below + 1) * lineHeight(10));
            EXPECT_TRUE(t[sign + 2].text.startsWith(QStringLiteral("Esente da imposta di bollo")));
            EXPECT_TRUE(t.last().text.startsWith(QStringLiteral("  temporanea dai pubblici uffici")));
        }
        closeWindow(w);
    }
}

TEST_F(RegistersTest, BlankModelsOfTheStatementsLeaveDottedLines)
{
    const QString rest = QString(141, QLatin1Char('.')) + QStringLiteral(" .");
    const QString full(143, QLatin1Char('.'));
    struct Case { QString window; QStringList lines; };
    const QList<Case> cases = {
        {kAlbo, {full, full, rest}},
        {kOrdine, {full, rest}},
        {kAssocia, {full, rest}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        const QStringList lines = print(w, false);
        const qsizetype declares = lines.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GT(declares, 0);
        EXPECT_EQ(lines.value(declares - 1), QStringLiteral("di formazione o uso di atti falsi¹,"));
        EXPECT_EQ(lines.mid(declares + 2, c.lines.size() + 1),
                  c.lines + QStringList{"Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 "
                                        "del D.Lgs. 196/2003,"});
        EXPECT_FALSE(lines.join(' ').contains(QStringLiteral("NERI")));
        closeWindow(w);
    }
}

} // namespace
} // namespace zp
