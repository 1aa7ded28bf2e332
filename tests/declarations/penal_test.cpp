// What the declarations of no convictions, no pending proceedings, not
// being bankrupt, anti-mafia, civil rights, the criminal-record position
// and the vehicle-theft report have of their own.
#include "declfixture.h"
#include "platform/profilefile.h"

#include <QCheckBox>

namespace zp {
namespace {

// The caption doubles as the mark of the wording family: the first test compares it with
// kAffidavit to decide which print messages to expect. It does not tell the article of law, since
// frmNoMafia and frmFurto carry the certificate caption here and still cite art. 47 on their
// pages.
const QString kCertificate = QStringLiteral("Zelvano Pro - Dichiarazione sostitutiva di certificazione");
const QString kAffidavit = QStringLiteral("Zelvano Pro - Dichiarazione sostitutiva dell'atto di notorietà");
// Stops in the middle of the sentence because the page prints the citation as two runs, and
// kLawSecond is the other one. Each constant has to match its run whole, up to the last character.
const QString kLaw46 = QStringLiteral("(art. 46, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni "
                                      "legislative e regolamentari in materia di");
const QString kLaw47 = QStringLiteral("(art. 47, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni "
                                      "legislative e regolamentari in materia di");
// Closes its own bracket, so it stands alone in the vehicle-theft case, without kLawSecond after
// it.
const QString kLaw47Short = QStringLiteral("(art. 47, d.p.r. 445 del 28 dicembre 2000)");
const QString kLawSecond =
    QStringLiteral("documentazione amministrativa - Gazzetta Ufficiale n. 42 del 20 febbraio 2001)");
// The length is part of the check. The rule under the header has 96 underscores, while the one
// that opens the penalty notes has 27, so comparing whole lines cannot take one for the other.
const QString kRule = QString(96, QLatin1Char('_'));
const QString kSignature = QStringLiteral("(firma per esteso e leggibile)");
const QString kStampDuty =
    QStringLiteral("Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445.");

// The order is the one in which the focus walks the boxes, not a mere list. The names do not tell
// the contents: on this declaration cboParente holds the date of the theft, txtCodFisc the
// vehicle, txtNato the number plate, txtData the authority, txtDataMorte its town and
// txtLuogoMorte the date of the report.
const QStringList kTheftBoxes = {"cboParente", "txtCodFisc", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte"};

QString dots(int n)
{
    return QString(n, QLatin1Char('.'));
}

// Gives each test the same declarant and a printer that keeps its documents in memory. A test
// opens a window with openFilled or openWithOwnBoxes, prints it, then reads the result either as
// lines of text or, through runs(), as pieces with their font and position.
class PenalTest : public DeclarationTest
{
protected:
    PenalTest()
    {
        // The surname is typed in small letters so that the expected "NERI" proves the page raises
        // it. The lengths of these texts also decide where the filled paragraph wraps, so changing
        // them can move the line breaks that the tests below expect.
        filledPerson = declarantTexts({"neri", "Paolo", "Bari", "09/10/1975", "Lecce", "LE", "73100", "via Trinchese",
                                       "4", "Lecce", "12/12/2026"});
    }

    // openFilled, and the boxes the criminal-record and the vehicle-theft
    // declarations have of their own filled too.
    DeclarationWindow *openWithOwnBoxes(const QString &window)
    {
        DeclarationWindow *w = openFilled(window);
        // The own boxes count as required: one left blank would turn the print command towards the
        // blank model. Windows other than these two come back just as openFilled left them.
        if (window == QStringLiteral("frmGiudizio"))
            w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("Lecce"));
        if (window == QStringLiteral("frmFurto"))
            setTexts(w,
                     {{"cboParente", "01/03/2026"},
                      {"txtCodFisc", "l'autovettura Fiat Panda"},
                      {"txtNato", "AB123CD"},
                      {"txtData", "la Questura"},
                      {"txtDataMorte", "Lecce"},
                      {"txtLuogoMorte", "02/03/2026"}});
        return w;
    }

    // The printed runs of the last page, top to bottom as printed.
    QList<PrintedText> runs() const { return printer.last().pages.value(0).texts; }
};

// One row for each declaration type: the window's identifier, the entry that opens it in the list,
// its section in the settings, its caller code and the caption it shares with its family.
struct Identity {
    const char *window, *list, *section, *code;
    QString caption;
};

// frmGiudizio is the one row with the affidavit caption, so it alone takes the affidavit branch of
// the message checks in the test below.
const QList<Identity> kTypes = {
    {"frmPenale", " - Di non aver riportato condanne penali", "Condanne Penali", "KeepPenale", kCertificate},
    {"frmPenale02", " - Di non essere a conoscenza di essere sottoposto a procedimenti penali", "Procedimenti Penali",
     "KeepPenale02", kCertificate},
    {"frmFallito", " - Di non trovarsi in stato di liquidazione o di fallimento", "Stato di non Fallimento",
     "KeepFallito", kCertificate},
    {"frmNoMafia", " - Dichiarazione sostitutiva della certificazione antimafia", "Certificazione Antimafia",
     "KeepMafia", kCertificate},
    {"frmPolitici", " - Godimento dei diritti civili e politici", "Diritti Politici", "KeepPolitici", kCertificate},
    {"frmGiudizio", " - Posizione nel casellario giudiziale", "Casellario Giudiziale", "KeepGiudizio", kAffidavit},
    {"frmFurto", " - Di aver reso denuncia di furto di veicolo", "Furto veicolo", "KeepFurto", kCertificate},
};

// Follows each type through one whole session: from the list entry to the window, then both
// answers of the print command, then closing. The same section goes to openWithStoredBoxes and
// closeStoringBoxes, which ties what is read at the start to what is kept at the end.
TEST_F(PenalTest, EachTypeOpensFromItsEntryWithItsWordingAndKeepsItsSettings)
{
    for (const Identity &c : kTypes) {
        const QString window = QString::fromLatin1(c.window);
        const QString section = QString::fromUtf8(c.section);
        SCOPED_TRACE(c.window);
        EXPECT_EQ(DeclarationRegistry::windowFor(QString::fromUtf8(c.list)), window);
        DeclarationWindow *w = openWithStoredBoxes(window, section);
        // Stops the test here if the window did not open, because the checks below go through the
        // pointer.
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->type().callerCode, QString::fromLatin1(c.code));

        // The print command speaks the wording of the type's family.
        const bool affidavit = c.caption == kAffidavit;
        // Cancel lets the question appear and be read without a document being printed.
        fake.answers = {MsgAnswer::Cancel};
        // A name made of blanks counts as missing, so the command asks about insufficient data
        // although the box is not empty.
        w->setText(QStringLiteral("txtNome"), QStringLiteral("   "));
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
        // Compares the opening only, which is where the two families differ. The complete messages
        // are compared in the tests of the print command.
        EXPECT_TRUE(fake.lastText().startsWith(
            affidavit ? QStringLiteral("Per stampare la dichiarazione sostitutiva dell'atto di notorietà è necessario")
                      : QStringLiteral("Per stampare l'autocertificazione è necessario")));
        // With no box left empty the same command takes its other way and asks for confirmation,
        // whose title also depends on the family.
        fillAll(w);
        fake.answers = {MsgAnswer::Cancel};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(),
                  affidavit ? QStringLiteral("Zelvano Pro - Stampa Dichiarazione")
                            : QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));

        closeStoringBoxes(w, section);
    }
}

// Where the title lines stand: at a tab column, as a plain line from the
// margin, or centred; then the law lines of the type's article.
TEST_F(PenalTest, EachPageOpensWithItsTitleInItsStyleAndTheLawOfItsArticle)
{
    // Neither value can be mistaken for a tab column, since the columns used in the table start
    // from 1.
    constexpr int kPlain = 0, kCentre = -1;
    struct Case {
        const char *window;
        double pt;
        QList<QPair<int, QString>> title;
        QStringList law;
    };
    // Each title line is paired with its place. In frmFallito the first line stands at column 9
    // and the second at column 3, both measured at 14 pt; in frmGiudizio both are centred.
    const QList<Case> cases = {
        {"frmPenale",
         14,
         {{1, "Dichiarazione sostitutiva della certificazione di non aver riportato condanne penali"}},
         {kLaw46, kLawSecond}},
        {"frmPenale02",
         14,
         {{6, "Dichiarazione sostitutiva della certificazione di non essere a conoscenza"},
          {22, "di essere sottoposto a procedimenti penali"}},
         {kLaw46, kLawSecond}},
        {"frmFallito",
         14,
         {{9, "Dichiarazione sostitutiva della certificazione di non trovarsi in stato"},
          {3, "di liquidazione o di fallimento e di non aver presentato domanda di concordato"}},
         {kLaw46, kLawSecond}},
        {"frmNoMafia",
         14,
         {{kCentre, "Dichiarazione sostitutiva della certificazione antimafia"}},
         {kLaw47, kLawSecond}},
        {"frmPolitici",
         14,
         {{kPlain, "Dichiarazione sostitutiva della certificazione di godimento dei diritti civili e politici"}},
         {kLaw46, kLawSecond}},
        {"frmGiudizio",
         14,
         {{kCentre, "Dichiarazione sostitutiva della certificazione di posizione"},
          {kCentre, "nel casellario giudiziale"}},
         {kLaw47, kLawSecond}},
        {"frmFurto",
         16,
         {{kCentre, "Dichiarazione sostitutiva della certificazione"},
          {kCentre, "di aver reso denuncia di furto di veicolo"}},
         {kLaw47Short}},
    };
    for (const Case &c : cases) {
        // The header does not depend on the boxes, so the filled and the blank page are held to
        // the same table.
        for (bool filled : {true, false}) {
            SCOPED_TRACE(std::string(c.window) + (filled ? " filled" : " blank"));
            DeclarationWindow *w = openWithOwnBoxes(QString::fromLatin1(c.window));
            const QStringList lines = printLines(w, filled);
            const QList<PrintedText> t = runs();
            // Makes the indexing below valid and leaves one more run for the rule. For frmPenale,
            // with one title line and two law lines, at least four runs must be there.
            ASSERT_GT(t.size(), c.title.size() + c.law.size());
            for (int i = 0; i < c.title.size(); ++i) {
                const auto &[at, text] = c.title[i];
                EXPECT_EQ(t[i].text, text);
                EXPECT_EQ(t[i].font.size, c.pt);
                EXPECT_TRUE(t[i].font.bold);
                // A centred line's start depends on its own width and a column's on the font size,
                // so both are worked out from the text and size of the case. A plain line always
                // starts at 600, the left margin.
                EXPECT_DOUBLE_EQ(t[i].pos.x(),
                                 at == kCentre      ? centred(text, c.pt)
                                     : at == kPlain ? 600.0
                                                    : column(at, c.pt));
            }
            // The law lines follow the style of the title, judged by its first line, which is
            // enough because no case mixes centred lines with others. Under a title that is not
            // centred they stand at columns 5 and 22, measured at 10 pt.
            const bool centredLaw = c.title.first().first == kCentre;
            for (int i = 0; i < c.law.size(); ++i) {
                const PrintedText &law = t[c.title.size() + i];
                EXPECT_EQ(law.text, c.law[i]);
                EXPECT_EQ(law.font.size, 10);
                EXPECT_FALSE(law.font.bold);
                EXPECT_DOUBLE_EQ(law.pos.x(), centredLaw ? centred(law.text, 10) : column(i == 0 ? 5 : 22, 10));
            }
            // The header's lines come without a gap in the list, so the rule's index is the sum of
            // the two counts: 2 + 2 = 4 for frmGiudizio, 2 + 1 = 3 for frmFurto.
            EXPECT_EQ(lines.value(c.title.size() + c.law.size()), kRule);
            closeWindow(w);
        }
    }
}

// The empty lines that part each page's passages, counted from where the
// next line starts: above the title, under the header's rule, after the
// consent, after the place and date, and after the signature.
TEST_F(PenalTest, EachPageSpacesItsPassagesItsOwnWay)
{
    // The point size is needed along with the count because an empty line is as tall as the font
    // it is set in: two lines at 14 pt are not the same distance as two at 10.
    struct Gap {
        int lines;
        double pt;
    };
    // The last three gaps are plain counts, since their empty lines have the size of the text they
    // follow. The first two carry a size of their own.
    struct Case {
        const char *window;
        bool filled;
        Gap top, rule;
        int consent, place, signature;
    };
    // The two pages of a type have separate rows because their spacing differs. For frmFurto even
    // the size under the rule changes, from three lines at 10 pt on the filled page to two at 14
    // on the blank one.
    const QList<Case> cases = {
        {"frmPenale", true, {2, 14}, {2, 10}, 1, 2, 2},   {"frmPenale", false, {1, 14}, {2, 10}, 2, 3, 2},
        {"frmPenale02", true, {2, 14}, {2, 10}, 2, 2, 2}, {"frmPenale02", false, {1, 14}, {2, 10}, 2, 3, 2},
        {"frmFallito", true, {2, 14}, {3, 10}, 2, 2, 2},  {"frmFallito", false, {1, 14}, {3, 10}, 2, 3, 2},
        {"frmNoMafia", true, {1, 14}, {2, 14}, 1, 2, 2},  {"frmNoMafia", false, {1, 14}, {2, 14}, 2, 3, 2},
        {"frmPolitici", true, {2, 14}, {3, 10}, 2, 2, 6}, {"frmPolitici", false, {1, 14}, {3, 10}, 2, 4, 5},
        {"frmGiudizio", true, {1, 14}, {2, 14}, 1, 1, 2}, {"frmGiudizio", false, {1, 14}, {2, 14}, 1, 2, 2},
        {"frmFurto", true, {2, 16}, {3, 10}, 2, 2, 5},    {"frmFurto", false, {1, 16}, {2, 14}, 1, 3, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.filled ? " filled" : " blank"));
        DeclarationWindow *w = openWithOwnBoxes(QString::fromLatin1(c.window));
        printLines(w, c.filled);
        const QList<PrintedText> t = runs();
        // The filled place and date are printed at 14 pt, the blank ones at 10.
        const double placePt = c.filled ? 14 : 10;
        // Measures from the first run that begins with the given text to the run after it. An
        // empty line leaves no run, so the distance is the text's own line plus the empty ones:
        // the six after the signature of the filled frmPolitici make seven lines at 10 pt. The
        // search stops one short of the last run, which has nothing after it to measure to.
        auto after = [&](const QString &start, double pt, int lines) {
            for (int i = 0; i + 1 < t.size(); ++i)
                if (t[i].text.startsWith(start)) {
                    EXPECT_DOUBLE_EQ(t[i + 1].pos.y() - t[i].pos.y(), (lines + 1) * lineHeight(pt))
                        << "after " << start.toStdString();
                    return;
                }
            ADD_FAILURE() << "not printed: " << start.toStdString();
        };
        // Nothing is printed above the title, so its vertical position is the height of the empty
        // lines over it.
        EXPECT_DOUBLE_EQ(t.value(0).pos.y(), c.top.lines * lineHeight(c.top.pt));
        int r = 0;
        while (r < t.size() && t[r].text != kRule)
            ++r;
        // Without the rule the search ends at t.size(), and the t[r] below would read past the
        // list.
        ASSERT_LT(r, t.size());
        // Two lines of a single blank stand for the anti-mafia page's empty lines.
        const int next = QString(c.window) == QStringLiteral("frmNoMafia") ? r + 3 : r + 1;
        // The first term is the rule's own line, the second the gap. For frmFallito that makes 1 +
        // 3 = 4 lines at 10 pt, for frmNoMafia one line at 10 pt and two at 14.
        EXPECT_DOUBLE_EQ(t.value(next).pos.y() - t[r].pos.y(), lineHeight(10) + c.rule.lines * lineHeight(c.rule.pt));
        // "viene resa." is the short last line of the consent, so what follows it is the next
        // passage of the page.
        after(QStringLiteral("viene resa."), 14, c.consent);
        after(c.filled ? QStringLiteral("Lecce, 12/12/2026.") : QStringLiteral("LUOGO E DATA:"), placePt, c.place);
        after(kSignature, 10, c.signature);
        closeWindow(w);
    }
}

// "DICHIARA" stands two empty lines under the declarant's paragraph on the
// filled page, and only the last dotted line's own empty line on the blank.
TEST_F(PenalTest, FixedStatementPagesPartTheDeclarantFromDichiaraAlike)
{
    // The two types with boxes of their own are left out, so openFilled is enough to make the
    // filled page complete.
    for (const char *window : {"frmPenale", "frmPenale02", "frmFallito", "frmNoMafia", "frmPolitici"}) {
        for (bool filled : {true, false}) {
            SCOPED_TRACE(std::string(window) + (filled ? " filled" : " blank"));
            DeclarationWindow *w = openFilled(QString::fromLatin1(window));
            printLines(w, filled);
            const QList<PrintedText> t = runs();
            int at = 0;
            // The comparison is with the whole run, and the five types listed print the word
            // without a note mark; frmGiudizio prints it as "DICHIARA²".
            while (at < t.size() && t[at].text != QStringLiteral("DICHIARA"))
                ++at;
            // The word must be found, and not as the first run, because the run before it is read
            // next.
            ASSERT_TRUE(at > 0 && at < t.size());
            // Proves that the distance starts at the paragraph's last line. The same sentence ends
            // in different pieces because the filled paragraph wraps around the declarant's data,
            // while the blank one has its own line breaks.
            EXPECT_EQ(t[at - 1].text,
                      filled ? QStringLiteral("o uso di atti falsi¹,")
                             : QStringLiteral("di formazione o uso di atti falsi¹,"));
            // The distance includes the paragraph's last line itself: two empty lines make 3 line
            // heights, one makes 2.
            EXPECT_DOUBLE_EQ(t[at].pos.y() - t[at - 1].pos.y(), (filled ? 3 : 2) * lineHeight(14));
            closeWindow(w);
        }
    }
}

// Prints each type four times in the same window and expects the same statement, while the words
// for the declarant follow the option chosen and the page printed.
TEST_F(PenalTest, FixedStatementsPrintAlikeWhateverTheOptions)
{
    struct Case {
        const char *window;
        QStringList statement;
    };
    // Each string is one printed line. Joined with single blanks they must also give the text the
    // window shows, so a change of wording has to be made on both sides and a new line break here.
    const QList<Case> cases = {
        {"frmPenale",
         {"di non aver riportato condanne penali e di non essere destinatario di provvedimenti che",
          "riguardino l'applicazione di misure di prevenzione, di decisioni civili e di provvedimenti",
          "amministrativi iscritti nel casellario giudiziale ai sensi della vigente normativa."}},
        {"frmPenale02", {"di non essere a conoscenza di essere sottoposto a procedimenti penali."}},
        {"frmFallito",
         {"di non trovarsi in stato di liquidazione o di fallimento e di non aver presentato domanda",
          "di concordato."}},
        {"frmNoMafia",
         {"che nei propri confronti non è stata applicata con provvedimento definitivo nessuna misura",
          "di prevenzione e che pertanto non sussistono le cause di divieto, di decadenza o di",
          "sospensione previste dall'articolo 10 della legge n. 575 del 31 maggio 1965."}},
        {"frmPolitici", {"di godere dei diritti civili e politici."}},
    };
    const QString consent = QStringLiteral(", a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        DeclarationWindow *w = openFilled(QString::fromLatin1(c.window));
        // The sheet shows the statement whole, the pages cut it into lines.
        EXPECT_EQ(w->text(QStringLiteral("Label14")), c.statement.join(' '));
        // `opens` is how the declarant's paragraph begins and `io` how the consent begins; the two
        // have to agree in gender.
        struct Print {
            const char *option;
            bool filled;
            QString opens, io;
        };
        // The row without an option has to come first, because an option chosen in the window
        // stays chosen for the rows after it. The last row prints the blank model with the
        // masculine option on and still expects "Il/La sottoscritto/a".
        for (const Print &p :
             {Print{nullptr, true, "Il/La sottoscritto/a NERI Paolo, nato/a a Bari", "Il/La sottoscritto/a"},
              Print{"optFemmina", true, "La sottoscritta NERI Paolo, nata a Bari", "La sottoscritta"},
              Print{"optMaschio", true, "Il sottoscritto NERI Paolo, nato a Bari", "Il sottoscritto"},
              Print{"optMaschio", false, "Il/La sottoscritto/a   ....", "Il/La sottoscritto/a"}}) {
            SCOPED_TRACE(p.option ? p.option : "no option");
            if (p.option)
                w->chooseOption(QString::fromLatin1(p.option));
            const QStringList lines = printLines(w, p.filled);
            const int declares = lines.indexOf(QStringLiteral("DICHIARA"));
            ASSERT_GT(declares, 0);
            // The statement starts right under "DICHIARA" and the consent right after its last
            // line. For frmPenale, with three lines, the consent is the fourth line after the
            // word.
            EXPECT_EQ(lines.mid(declares + 1, c.statement.size()), c.statement);
            EXPECT_EQ(lines.value(declares + 1 + c.statement.size()), p.io + consent);
            // Searched in the joined text because a long opening may be split between two printed
            // lines.
            EXPECT_TRUE(lines.join(' ').contains(p.opens));
            // No footnote of their own: the page ends with art. 76.
            EXPECT_TRUE(lines.last().startsWith(QStringLiteral("  temporanea dai pubblici uffici")));
        }
        closeWindow(w);
    }
}

TEST_F(PenalTest, OwnBoxesAreRequiredAndWalkedBetweenTheAddressAndThePlace)
{
    // The declarant's boxes in the order the focus visits them; a type's own boxes come after the
    // street number and before the place of writing.
    const QStringList declarant = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",
                                   "txtProv",    "txtCAP",  "txtVia",       "txtNum"};
    struct Case {
        const char *window;
        QStringList own;
    };
    // frmPolitici stands for the types without boxes of their own: there the focus goes straight
    // from the street number to the place.
    const QList<Case> cases = {
        {"frmGiudizio", {"txtCodFisc"}},
        {"frmFurto", kTheftBoxes},
        {"frmPolitici", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        DeclarationWindow *w = openWithOwnBoxes(QString::fromLatin1(c.window));
        const QStringList order = declarant + c.own + QStringList{"txtQua", "txtOggi"};
        walkFocus(w, order, Qt::Key_Tab);
        // Enter leads from the date back to the surname.
        walkFocus(w, order + QStringList{order.first()}, Qt::Key_Return);
        // Any own box holding blanks only asks for the blank model; OK prints it.
        for (const QString &box : c.own) {
            SCOPED_TRACE(box.toStdString());
            // The value is put back at the end of the pass, so just one box is blank at a time.
            // Otherwise a box that is not required could pass on account of the one before it.
            const QString kept = w->text(box);
            w->setText(box, QStringLiteral("  "));
            // The printer keeps the documents of the earlier passes, so the check is that one more
            // has come, not that there is one.
            const int printed = printer.documents.size();
            fake.answers = {MsgAnswer::Ok};
            w->printCommand();
            EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
            ASSERT_EQ(printer.documents.size(), printed + 1);
            // The dotted opening shows that the blank model came out even though the declarant's
            // boxes were filled.
            EXPECT_TRUE(printer.last().lines().join(' ').contains(QStringLiteral("Il/La sottoscritto/a   ....")));
            w->setText(box, kept);
        }
        // Vuota empties them with the declarant's boxes and the place and date.
        w->clear();
        for (const QString &box : order)
            EXPECT_EQ(w->text(box), QString()) << box.toStdString();
        EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
        closeWindow(w);
    }
}

// The seat of the court is the one own box of this declaration. The test follows it into the
// filled statement and out of the blank one, and checks that the note the ² refers to closes both
// pages.
TEST_F(PenalTest, CriminalRecordStatementCarriesTheSeatAndTheArt38Note)
{
    DeclarationWindow *w = openWithOwnBoxes(QStringLiteral("frmGiudizio"));
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("  Lecce "));
    w->chooseOption(QStringLiteral("optFemmina"));
    QStringList lines = printLines(w, true);
    int declares = lines.indexOf(QStringLiteral("DICHIARA²"));
    // indexOf gives -1 when the line is missing, and the slices below count from this index.
    ASSERT_GT(declares, 0);
    EXPECT_TRUE(lines.mid(0, declares).join(' ').endsWith(QStringLiteral("atti falsi¹,") + kTail));
    EXPECT_TRUE(lines.join(' ').contains(QStringLiteral("La sottoscritta NERI Paolo, nata a Bari il 09/10/1975")));
    // The seat enters the wrapped statement as typed; its blanks join as one.
    const int consent = lines.indexOf(
        QStringLiteral("La sottoscritta, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"));
    ASSERT_GT(consent, declares);
    // Takes the lines strictly between "DICHIARA²" and the consent: with the two at 10 and 14 it
    // would be the three lines from 11. Joining them keeps the check free of where the statement
    // wraps. The wrapped text ends in kTail, as the declarant's paragraph does above.
    EXPECT_EQ(lines.mid(declares + 1, consent - declares - 1).join(' '),
              QStringLiteral("che nel casellario giudiziale presso la Procura della Repubblica di Lecce al proprio "
                             "nominativo non risultano iscritte condanne penali o altri provvedimenti che comportino "
                             "l'incapacità di contrattare con la pubblica amministrazione.")
                  + kTail);
    const QStringList note = {
        "² Ai sensi dell'art. 38, d.p.r. 445 del 28 dicembre 2000, la dichiarazione è sottoscritta dall'interessato in "
        "presenza del dipendente",
        "  addetto ovvero sottoscritta e inviata unitamente a copia fotostatica, non autenticata, di un documento di "
        "identità del",
        "  sottoscrittore, all'ufficio competente via fax, tramite un incaricato, oppure a mezzo posta."};
    EXPECT_EQ(lines.mid(lines.size() - 3), note);
    // The line just above the three of the note is the end of the art. 76 notes, so the order of
    // the two blocks is checked too.
    EXPECT_TRUE(lines.value(lines.size() - 4).startsWith(QStringLiteral("  temporanea dai pubblici uffici")));

    lines = printLines(w, false);
    declares = lines.indexOf(QStringLiteral("DICHIARA²"));
    ASSERT_GT(declares, 0);
    // The blank page has fixed line breaks, so here the lines are compared one by one, with the
    // exact number of dots left for the seat.
    EXPECT_EQ(lines.mid(declares + 1, 3),
              QStringList({"che nel casellario giudiziale presso la Procura della Repubblica di  " + dots(39),
                           "al proprio nominativo non risultano iscritte condanne penali o altri provvedimenti che",
                           "comportino l'incapacità di contrattare con la pubblica amministrazione."}));
    EXPECT_EQ(lines.mid(lines.size() - 3), note);
    // Lecce is in the boxes for the seat, the residence and the place of writing, so a single
    // check covers all three.
    EXPECT_FALSE(lines.join(' ').contains(QStringLiteral("Lecce")));
}

TEST_F(PenalTest, TheftStatementReadsItsBoxesAndTwoLabels)
{
    DeclarationWindow *w = openWithOwnBoxes(QStringLiteral("frmFurto"));
    // The run of blanks inside the description has to come out as one, because the statement is
    // wrapped word by word.
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("l'autovettura Fiat Panda   bianca"));
    w->chooseOption(QStringLiteral("optFemmina"));
    // The options rewrite the declarant's wording only.
    EXPECT_EQ(w->text(QStringLiteral("lblChe")), QStringLiteral("di aver reso denuncia di furto avvenuto in data"));
    EXPECT_EQ(w->text(QStringLiteral("lblDataMorte")), QStringLiteral("del Comune di"));
    QStringList lines = printLines(w, true);
    const int declares = lines.indexOf(QStringLiteral("DICHIARA"));
    const int consent = lines.indexOf(
        QStringLiteral("La sottoscritta, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"));
    ASSERT_GT(declares, 0);
    ASSERT_GT(consent, declares);
    // The statement alternates fixed words with the six boxes and two labels read from the window,
    // and all the values differ, so two boxes exchanged would show.
    EXPECT_EQ(
        lines.mid(declares + 1, consent - declares - 1).join(' '),
        QStringLiteral("di aver reso denuncia di furto avvenuto in data 01/03/2026 del seguente veicolo di sua "
                       "proprietà: l'autovettura Fiat Panda bianca, targato AB123CD presso la Questura del Comune "
                       "di Lecce in data 02/03/2026.")
            + kTail);
    // The notes on the authority explain the dotted gaps to whoever fills the page by hand, so the
    // filled page ends with art. 76 instead.
    EXPECT_FALSE(lines.join(' ').contains(QStringLiteral("² Indicare")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("  temporanea dai pubblici uffici")));

    // The gap for a date to be written by hand, with more dots for the year than for the day and
    // the month. It occurs twice in the blank statement.
    const QString day = dots(4) + " / " + dots(4) + " / " + dots(12);
    lines = printLines(w, false);
    const int blankDeclares = lines.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GT(blankDeclares, 0);
    // Four lines of statement and the first of the consent, which proves that nothing follows the
    // date of the report. The blanks, the one before "proprietà" included, are part of what is
    // compared.
    EXPECT_EQ(
        lines.mid(blankDeclares + 1, 5),
        QStringList({"di aver reso denuncia di furto avvenuto in data " + day + " del seguente veicolo di sua",
                     " proprietà: " + dots(126), "targato  " + dots(33) + "  presso²  " + dots(82),
                     "del Comune di³  " + dots(66) + "  in data  " + day + " .",
                     "Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"}));
    EXPECT_EQ(lines.mid(lines.size() - 2),
              QStringList({"² Indicare l'Autorità presso la quale è stata resa la denuncia.",
                           "³ Indicare il luogo presso cui ha sede l'Autorità."}));
    // The feminine option is still on, yet "sottoscritta" must be missing: the blank page has
    // "sottoscritto/a", which does not contain that word.
    for (const char *value : {"Panda", "AB123CD", "Questura", "NERI", "sottoscritta"})
        EXPECT_FALSE(lines.join(' ').contains(QString::fromUtf8(value))) << value;
}

TEST_F(PenalTest, StampDutyLineFollowsTheSignatureOnlyWhenTicked)
{
    for (const char *window : {"frmPolitici", "frmFurto"}) {
        for (bool filled : {true, false}) {
            SCOPED_TRACE(std::string(window) + (filled ? " filled" : " blank"));
            DeclarationWindow *w = openWithOwnBoxes(QString::fromLatin1(window));
            auto *bollo = qobject_cast<QCheckBox *>(w->control(QStringLiteral("chkBollo")));
            // Checks the starting state as well: the box is ticked when the window opens, so
            // unticking it below is a real change.
            ASSERT_TRUE(bollo && bollo->isChecked());
            bollo->setChecked(false);
            const QStringList lines = printLines(w, filled);
            const int at = lines.indexOf(kSignature);
            ASSERT_GT(at, 0);
            // With the stamp-duty line gone, the rule that opens the penalty notes is the next
            // line after the signature. The empty lines between them do not count, as they leave
            // no entry in the list.
            EXPECT_EQ(lines.value(at + 1), QString(27, QLatin1Char('_')));
            EXPECT_FALSE(lines.contains(kStampDuty));
            closeWindow(w);
        }
    }
}

// Goes through a real PDF file and its extracted text, which shows what the kept runs cannot: that
// the page fits on one sheet and that the accents and the superscript can be read back.
TEST_F(PenalTest, CriminalRecordPageReachesARealPdfOnOnePage)
{
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    DeclarationWindow *w = openFilled(QStringLiteral("frmGiudizio"));
    // A town that occurs nowhere else in the data, so finding it beside the court proves that the
    // seat was printed and not the residence.
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("Brindisi"));
    w->chooseOption(QStringLiteral("optMaschio"));
    const QString raw = pdfText(printPdf(w, QStringLiteral("casellario.pdf")));
    ASSERT_FALSE(raw.isEmpty());
    // pdftotext ends each page with a form feed, so one form feed means one page.
    EXPECT_EQ(raw.count(QLatin1Char('\f')), 1) << "pages";
    // Looks a row up by a few words and compares it whole, so that a row broken in two or joined
    // to its neighbour fails.
    EXPECT_EQ(pdfRow(raw, QStringLiteral("Dichiarazione sostitutiva")),
              QStringLiteral("Dichiarazione sostitutiva della certificazione di posizione"));
    EXPECT_EQ(pdfRow(raw, QStringLiteral("nel casellario")), QStringLiteral("nel casellario giudiziale"));
    EXPECT_EQ(pdfRow(raw, QStringLiteral("(art. 47")), kLaw47);
    EXPECT_EQ(pdfRow(raw, QStringLiteral("DICHIARA")), QStringLiteral("DICHIARA²"));
    // Turns line breaks and runs of blanks into single blanks, so the phrases below are found even
    // where the page wraps them.
    const QString text = raw.simplified();
    for (const char *part :
         {"Il sottoscritto NERI Paolo, nato a Bari il 09/10/1975, e residente a Lecce (LE), CAP 73100",
          "presso la Procura della Repubblica di Brindisi al proprio nominativo",
          "l'incapacità di contrattare con la pubblica amministrazione.",
          "Il sottoscritto, a conoscenza dell'informativa", "Lecce, 12/12/2026.", "(firma per esteso e leggibile)",
          "temporanea dai pubblici uffici o dalla professione e arte\".",
          "² Ai sensi dell'art. 38, d.p.r. 445 del 28 dicembre 2000",
          "all'ufficio competente via fax, tramite un incaricato, oppure a mezzo posta."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // The art. 38 note closes the page, under the art. 76 notes.
    EXPECT_GT(text.indexOf(QStringLiteral("² Ai sensi")), text.indexOf(QStringLiteral("temporanea dai pubblici")));
}

} // namespace
} // namespace zp
