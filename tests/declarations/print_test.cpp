// The print command and the birth declaration's two pages.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"
#include "support/cupsserver.h"

#include <QCheckBox>

#include <functional>
#include <sys/stat.h>

namespace zp {
namespace {

// Works on the birth declaration as the example for the whole print command: the questions it
// asks, the two pages it can print and the errors it reports. The fixture's `fake` keeps the
// message boxes and the beeps and gives the prepared answers, while `printer` keeps the documents.
class PrintTest : public DeclarationTest
{
protected:
    DeclarationWindow *filledBirth()
    {
        // The date of writing is not among the boxes filled, yet the print command finds nothing
        // missing and the page carries 12/12/2026. The surname is in small letters so that "ROSSI"
        // on the page proves the change of case.
        return openWith(QStringLiteral("frmNascita"),
                        {{"txtCognome", "rossi"},
                         {"txtNome", "Mario"},
                         {"txtCitta", "Roma"},
                         {"txtProv", "RM"},
                         {"txtCAP", "00100"},
                         {"txtVia", "via Appia"},
                         {"txtNum", "12"},
                         {"txtLuogoNasc", "Napoli"},
                         {"txtDataNasc", "01/02/1970"},
                         {"txtQua", "Roma"}});
    }

    // Reads the latest document, so after a second print it gives the new page and not the first.
    QStringList printedLines() const { return printer.last().lines(); }
};

// Compared in full, line breaks included, so every change of wording or spacing in the box has to
// be repeated here.
const QString kInsufficientCertificate =
    QStringLiteral("Per stampare l'autocertificazione è necessario riempire il modello in tutte le sue parti.\r\n\r\n"
                   "Premere Annulla se si desidera completare l'inserimento dei dati.\r\n\r\n"
                   "Premere OK per stampare un modello in bianco da compilare a penna.");
const QString kPrinterErrorCertificate = QStringLiteral("Impossibile stampare l'autocertificazione corrente.\r\n\r\n"
                                                        "La stampante potrebbe non essere configurata correttamente.");
// The box of a failed print: the declaration's text, then why it failed.
QString printerError(const QString &reason)
{
    // The reason is set off by an empty line. The text is also good as a prefix, which the
    // print-server test uses when it knows only how the reason begins.
    return kPrinterErrorCertificate + QStringLiteral("\r\n\r\n") + reason;
}
// The reason expected both when there is no printer factory at all and when the factory returns no
// printer.
const QString kNoDefaultPrinter = QStringLiteral("Non è impostata alcuna stampante predefinita.");

// Follows the way with data missing: one box, one beep, and after OK the blank model without the
// confirmation that a complete declaration asks for.
TEST_F(PrintTest, ABlanksOnlyFieldAsksForTheBlankModelAndOkPrintsItAtOnce)
{
    DeclarationWindow *w = filledBirth();
    // Three blanks are not an empty text, but they count as one when the command looks for missing
    // data.
    w->setText(QStringLiteral("txtDataNasc"), QStringLiteral("   "));
    fake.answers = {MsgAnswer::Ok};
    // Goes through a click on the label instead of calling printCommand, so the link between the
    // two is tested as well.
    QTest::mouseClick(w->control(QStringLiteral("lblStampa")), Qt::LeftButton);
    ASSERT_EQ(fake.messages.size(), 1); // no second question
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
    EXPECT_EQ(fake.lastText(), kInsufficientCertificate);
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Information);
    EXPECT_EQ(fake.messages.last().buttons, MsgButtons::OkCancel);
    ASSERT_EQ(printer.documents.size(), 1);
    EXPECT_TRUE(
        printedLines().contains(QStringLiteral("di dichiarazioni mendaci e di formazione o uso di atti falsi¹,")));
    // The surname was filled in, so its absence shows that the page is the blank model and not the
    // filled one with a gap.
    EXPECT_FALSE(printedLines().join('\n').contains(QStringLiteral("ROSSI")));
}

TEST_F(PrintTest, CancelInTheInsufficientBoxPutsTheFocusInTheSurname)
{
    DeclarationWindow *w = filledBirth(); // only the date of writing... is today: empty the number
    w->setText(QStringLiteral("txtNum"), QString());
    // The focus is first put elsewhere, otherwise finding it in the surname would not prove that
    // Cancel moved it.
    w->control(QStringLiteral("txtVia"))->setFocus();
    fake.answers = {MsgAnswer::Cancel};
    w->printCommand();
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    EXPECT_TRUE(printer.documents.isEmpty());
}

TEST_F(PrintTest, AllFilledAsksToConfirmAndCancelPrintsNothing)
{
    DeclarationWindow *w = filledBirth();
    // Here the focus has to stay where it is, unlike after Cancel in the insufficient-data box,
    // because there is nothing left to fill in.
    w->control(QStringLiteral("txtVia"))->setFocus();
    fake.answers = {MsgAnswer::Cancel};
    w->printCommand();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
    EXPECT_EQ(fake.lastText(), QStringLiteral("Premere OK per dare inizio alla stampa."));
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::None);
    // The confirmation comes without icon or beep; the insufficient-data box and the error box
    // each have one of both.
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_TRUE(printer.documents.isEmpty());
    EXPECT_EQ(focusName(w), QStringLiteral("txtVia"));

    // The same window is asked again, which also shows that a cancelled print leaves the command
    // ready for use.
    fake.answers = {MsgAnswer::Ok};
    w->printCommand();
    EXPECT_EQ(printer.documents.size(), 1);
    EXPECT_EQ(focusName(w), QStringLiteral("txtVia")); // printing moves no focus
}

// Tries three failures in a row on one window: no printer with complete data, no printer with a
// box empty, and a printer that refuses the page. The counters are cleared between them because
// the expected numbers are for one command.
TEST_F(PrintTest, APrinterFailureShowsTheErrorBoxAfterABeep)
{
    fake.printerFactory = nullptr;
    DeclarationWindow *w = filledBirth();
    w->printCommand(); // confirmation: OK by default
    // The confirmation and the error box. The single beep belongs to the error, since the
    // confirmation makes none.
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Errore nella periferica di stampa"));
    EXPECT_EQ(fake.lastText(), printerError(kNoDefaultPrinter));
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Exclamation);

    // With a field empty: the blank model fails the same way, two beeps.
    fake.messages.clear();
    fake.beeps = 0;
    w->setText(QStringLiteral("txtNome"), QString());
    w->printCommand();
    ASSERT_EQ(fake.messages.size(), 2);
    // One beep for the insufficient-data box and one for the error box. With complete data the
    // count is 1, because the first question is then silent.
    EXPECT_EQ(fake.beeps, 2);
    EXPECT_EQ(fake.lastText(), printerError(kNoDefaultPrinter));

    // A device that fails when the page goes out prints nothing either.
    fake.printerFactory = printer.factory();
    // The printer can now be opened and fails only when it is given the page, so the reason
    // changes while the box stays the same.
    printer.failOnPrint = true;
    fake.messages.clear();
    w->printCommand();
    EXPECT_EQ(fake.lastText(), printerError(QStringLiteral("La stampante ha rifiutato il documento.")));
    EXPECT_TRUE(printer.documents.isEmpty());
}

// The birth declaration is given the affidavit wording and nothing else, which proves that the
// messages come from the type's wording and not from the window.
TEST_F(PrintTest, TheAffidavitFamilyHasItsOwnTexts)
{
    DeclarationType t = birthDeclaration();
    t.wording = Wording::affidavit();
    // Made directly from the type and not filled in, so the print command starts with the
    // insufficient-data box.
    DeclarationWindow w(t);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zelvano Pro - Dichiarazione sostitutiva dell'atto di notorietà"));
    fake.printerFactory = nullptr;
    // The one prepared answer is for the question; the error box that follows has none of its own.
    fake.answers = {MsgAnswer::Ok};
    w.printCommand();
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("Zelvano Pro - Dati insufficienti"));
    EXPECT_EQ(fake.messages[0].text,
              QStringLiteral("Per stampare la dichiarazione sostitutiva dell'atto di notorietà è necessario riempire "
                             "il modello in tutte le sue parti.\r\n\r\n"
                             "Premere Annulla se si desidera completare l'inserimento dei dati.\r\n\r\n"
                             "Premere OK per stampare un modello in bianco da compilare a penna."));
    EXPECT_EQ(fake.messages[1].text,
              QStringLiteral("Impossibile stampare la dichiarazione sostitutiva dell'atto di notorietà.\r\n\r\n"
                             "La stampante potrebbe non essere configurata correttamente.\r\n\r\n")
                  + kNoDefaultPrinter);
    // Checked on the wording itself, because a window with empty boxes never gets as far as the
    // confirmation.
    EXPECT_EQ(Wording::affidavit().confirmTitle, QStringLiteral("Zelvano Pro - Stampa Dichiarazione"));
}

TEST_F(PrintTest, BirthFilledPageCarriesTheDeclarantTheFactAndThePlace)
{
    DeclarationWindow *w = filledBirth();
    w->chooseOption(QStringLiteral("optMaschio"));
    // Calls the printing directly, without the questions of printCommand, so the test needs no
    // answers and sees only the page.
    ASSERT_TRUE(w->printFilled());
    EXPECT_EQ(printer.last().title, QStringLiteral("Nascita")); // the job's name: the type, as listed
    const QStringList lines = printedLines();
    // The declarant's paragraph is wrapped, so its text is searched in the joined lines. Short
    // sentences that keep to one line are compared as whole lines below.
    const QString all = lines.join(' ');
    EXPECT_EQ(lines.value(0), QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita"));
    EXPECT_TRUE(all.contains(
        QStringLiteral("Il sottoscritto ROSSI Mario, residente a Roma (RM), CAP 00100, in via Appia n. 12,")));
    EXPECT_TRUE(lines.contains(QStringLiteral("di essere nato a Napoli il 01/02/1970.")));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Il sottoscritto, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Roma, 12/12/2026.")));
    EXPECT_TRUE(all.contains(QStringLiteral("Esente da imposta di bollo")));
    // Looked up as a run and not as a line because the font is checked too, and the lines carry
    // text alone.
    const PrintedText *declares = printedRun(QStringLiteral("DICHIARA"), true);
    ASSERT_TRUE(declares);
    EXPECT_EQ(declares->font.size, 18);
    EXPECT_EQ(declares->font.name, QStringLiteral("Times New Roman"));

    // Feminine wording; the stamp-duty line only when ticked.
    w->chooseOption(QStringLiteral("optFemmina"));
    qobject_cast<QCheckBox *>(w->control(QStringLiteral("chkBollo")))->setChecked(false);
    // Prints again from the same window: the option and the tick are read at each print, and
    // printedLines() now gives the second page.
    ASSERT_TRUE(w->printFilled());
    EXPECT_TRUE(printedLines().join(' ').contains(QStringLiteral("La sottoscritta ROSSI Mario,")));
    EXPECT_TRUE(printedLines().contains(QStringLiteral("di essere nata a Napoli il 01/02/1970.")));
    EXPECT_FALSE(printedLines().join('\n').contains(QStringLiteral("Esente da imposta di bollo")));
}

// A new window has neither gender option chosen, and the page then keeps the double forms, in the
// opening as well as in the statement.
TEST_F(PrintTest, WithNeitherOptionTheDesignWordingPrints)
{
    DeclarationWindow *w = filledBirth();
    ASSERT_TRUE(w->printFilled());
    EXPECT_TRUE(printedLines().join(' ').contains(QStringLiteral("Il/La sottoscritto/a ROSSI Mario,")));
    EXPECT_TRUE(printedLines().contains(QStringLiteral("di essere nato/a a Napoli il 01/02/1970.")));
}

// Prints the blank model from a window that is completely filled, so that a value slipping onto
// the page would be noticed.
TEST_F(PrintTest, BirthBlankPageHasItsDottedLinesAndTheStampLineWhenTicked)
{
    DeclarationWindow *w = filledBirth();
    ASSERT_TRUE(w->printBlank());
    const QStringList lines = printedLines();
    const QString dots45 = QString(45, QLatin1Char('.'));
    // Two equal gaps, for the surname and the name, with the fixed words around them. The whole
    // line is compared, so the number of dots and of blanks counts.
    EXPECT_TRUE(lines.contains(QStringLiteral("Il/La sottoscritto/a   ") + dots45 + QStringLiteral("   ") + dots45
                               + QStringLiteral(",  residente a")));
    EXPECT_TRUE(lines.contains(QStringLiteral("LUOGO E DATA:   ") + QString(42, QLatin1Char('_'))
                               + QStringLiteral(", ______/______/____________ .")));
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Esente da imposta di bollo")));
    // The surname is looked for both as typed and in capitals, because the filled page prints it
    // in capitals.
    for (const char *value : {"ROSSI", "rossi", "Mario", "Napoli", "00100", "via Appia"})
        EXPECT_FALSE(lines.join('\n').contains(QLatin1String(value))) << value;
    qobject_cast<QCheckBox *>(w->control(QStringLiteral("chkBollo")))->setChecked(false);
    ASSERT_TRUE(w->printBlank());
    EXPECT_FALSE(printedLines().join('\n').contains(QStringLiteral("Esente da imposta di bollo")));
}

// Whether `run` stands in `lines` as consecutive lines.
bool hasRun(const QStringList &lines, const QStringList &run)
{
    // The bound keeps each slice complete: with 5 lines and a run of 3 the starts tried are 0, 1
    // and 2. A run longer than the list is never compared and gives false.
    for (qsizetype i = 0; i + run.size() <= lines.size(); ++i)
        if (lines.mid(i, run.size()) == run)
            return true;
    return false;
}

// The blocks every declaration shares, as they stand on a real page: the law
// lines under the title, the consent, the signature and the penalty notes,
// worded as the declaration's own text has them.
TEST_F(PrintTest, BirthPagesCarryTheSharedBlocksWholeAndInTheirPlace)
{
    const QString q = QStringLiteral("\"");
    // The rule is part of the block, so the check also proves that it follows the two law lines
    // with no other text between.
    const QStringList lawLines = {
        QStringLiteral("(art. 46, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e "
                       "regolamentari in materia di"),
        QStringLiteral("documentazione amministrativa - Gazzetta Ufficiale n. 42 del 20 febbraio 2001)"),
        QString(96, QLatin1Char('_'))};
    // The first line of the consent is missing here because it begins with the word for the
    // declarant, which differs between the two pages; the test puts it in front.
    const QStringList consentTail = {
        QStringLiteral("presta il suo consenso al trattamento dei dati personali esclusivamente per le finalità e"),
        QStringLiteral("nell'ambito dello svolgimento delle operazioni per le quali la presente dichiarazione"),
        QStringLiteral("viene resa.")};
    const QStringList signature = {QString(43, QLatin1Char('_')), QStringLiteral("(firma per esteso e leggibile)")};
    // Begins with the short rule that parts the notes from the page above. The blanks at the start
    // of the continued lines are the indent printed under the note mark, so they have to match
    // too.
    const QStringList penaltyNotes = {
        QString(27, QLatin1Char('_')),
        "¹ 1° comma, art. 76, d.p.r. 445/2000: " + q
            + "Chiunque rilascia dichiarazioni mendaci, forma atti falsi o ne fa uso nei casi previsti dal",
        "  presente testo unico è punito ai sensi del codice penale e delle leggi speciali in materia" + q + ".",
        "  2° comma, art. 76, d.p.r. 445/2000: " + q
            + "L'esibizione di un atto contenente dati non più rispondenti a verità equivale ad uso di atto",
        "  falso" + q + ".",
        "  3° comma, art. 76, d.p.r. 445/2000: " + q
            + "Le dichiarazioni sostitutive rese ai sensi degli articoli 46 e 47 e le dichiarazioni rese per",
        "  conto delle persone indicate nell'articolo 4, comma 2, sono considerate come fatte a pubblico ufficiale" + q
            + ".",
        "  4° comma, art. 76, d.p.r. 445/2000: " + q
            + "Se i reati indicati nei commi 1, 2 e 3 sono commessi per ottenere la nomina ad un pubblico",
        QStringLiteral("  ufficio o l'autorizzazione all'esercizio di una professione o arte, il giudice, nei casi più "
                       "gravi, può applicare l'interdizione"),
        "  temporanea dai pubblici uffici o dalla professione e arte" + q + "."};

    DeclarationWindow *w = filledBirth();
    w->chooseOption(QStringLiteral("optMaschio"));
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "filled" : "blank");
        ASSERT_TRUE(filled ? w->printFilled() : w->printBlank());
        const QStringList lines = printedLines();
        // The masculine option is chosen for both pages, but the blank one is for anyone to fill
        // in by hand and keeps the double form.
        const QString undersigned = filled ? QStringLiteral("Il sottoscritto") : QStringLiteral("Il/La sottoscritto/a");
        // On a failure the whole page is shown, because the result of hasRun does not tell which
        // line differs.
        EXPECT_TRUE(hasRun(lines, lawLines)) << lines.join('\n').toStdString();
        EXPECT_TRUE(hasRun(
            lines,
            QStringList{undersigned
                        + QStringLiteral(", a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,")}
                + consentTail));
        EXPECT_TRUE(hasRun(lines, signature));
        EXPECT_TRUE(hasRun(lines, penaltyNotes));
        // The notes stand below the signature.
        EXPECT_GT(lines.indexOf(penaltyNotes.first()), lines.indexOf(signature.last()));
    }
}

TEST_F(PrintTest, BirthPagesReachARealPdf)
{
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    DeclarationWindow *w = filledBirth();
    w->chooseOption(QStringLiteral("optMaschio"));
    for (bool filled : {true, false}) {
        // The two pages go to files of different names, so the second does not take the place of
        // the first.
        const QString pdf = printPdf(w, filled ? QStringLiteral("filled.pdf") : QStringLiteral("blank.pdf"), filled);
        const QString text = pdfText(pdf).simplified();
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita")));
        EXPECT_TRUE(text.contains(QStringLiteral("DICHIARA")));
        EXPECT_TRUE(text.contains(QStringLiteral("temporanea dai pubblici uffici")));
        // One line checks both pages: the text must be there when filled is true and must be
        // missing when it is false. The last check is the other way round, since that line belongs
        // to the blank page.
        EXPECT_EQ(text.contains(QStringLiteral("Il sottoscritto ROSSI Mario")), filled);
        EXPECT_EQ(text.contains(QStringLiteral("di essere nato a Napoli il 01/02/1970.")), filled);
        EXPECT_EQ(text.contains(QStringLiteral("LUOGO E DATA:")), !filled);
    }
}

// A print the server does not take, once the printer was chosen: the box
// says below the declaration's text why, in the server's words too.
TEST_F(PrintTest, APrintServerThatRefusesTheJobShowsTheErrorBoxWithWhyAndOneThatTakesItNone)
{
    // A print server started for this test, so that the answers are those of real CUPS software
    // while the queues of the machine stay out of it. Where it cannot be started the test is
    // skipped and gives the reason.
    CupsServer server;
    if (!server.failure().isEmpty())
        GTEST_SKIP() << "no print server of the test's own: " << server.failure().toStdString();
    // Replaces the printer in memory with the one the program opens on a real system, which goes
    // to the default queue set below.
    fake.printerFactory = [] { return openSystemPrinter(); };
    ASSERT_TRUE(server.addQueue(QStringLiteral("ufficio")));
    ASSERT_TRUE(server.makeDefault(QStringLiteral("ufficio")));
    DeclarationWindow *w = filledBirth();

    w->printCommand(); // confirmation: OK by default
    // A print that succeeds shows the confirmation and nothing after it; the job is then found on
    // the server under the queue's name and number 1.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_EQ(server.jobs(QStringLiteral("ufficio")), QStringList{QStringLiteral("ufficio-1")});

    struct Case {
        const char *what;
        std::function<bool(CupsServer &, const QString &)> act; // once the printer was chosen
        QString reason;                                         // how it begins
    };
    // The first and the last reason are cut where the server's own words begin, as those may vary.
    // The stopped server has to stay last, because each pass starts by adding the queue to a
    // running one.
    const Case cases[] = {
        {"a queue that rejects jobs", [](CupsServer &s, const QString &q) { return s.reject(q); },
         QStringLiteral("Il server di stampa ha rifiutato il lavoro: la coda di stampa \"ufficio\" non accetta "
                        "lavori (")},
        {"a queue removed", [](CupsServer &s, const QString &q) { return s.removeQueue(q); },
         QStringLiteral("La coda di stampa \"ufficio\" non esiste più sul server di stampa.")},
        {"a server stopped",
         [](CupsServer &s, const QString &) {
             s.stop();
             return true;
         },
         QStringLiteral("Il server di stampa non risponde: ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The pass before may have left the queue rejecting jobs or removed, so it is set up again
        // before the printer is opened.
        ASSERT_TRUE(server.addQueue(QStringLiteral("ufficio"))); // again, taking jobs
        // Opens the printer first and only then does the damage, so the failure comes when the job
        // is handed over and not when the printer is chosen. The captured references are good
        // because the factory is called within the same pass.
        fake.printerFactory = [&] {
            auto sink = openSystemPrinter();
            EXPECT_TRUE(c.act(server, QStringLiteral("ufficio")));
            return sink;
        };
        fake.messages.clear();
        fake.beeps = 0;
        w->printCommand();
        ASSERT_EQ(fake.messages.size(), 2);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Errore nella periferica di stampa"));
        // Compares the beginning alone: the declaration's text and the known part of the reason,
        // with the server's words after them.
        EXPECT_TRUE(fake.lastText().startsWith(printerError(c.reason))) << fake.lastText().toStdString();
        EXPECT_EQ(fake.messages.last().icon, MsgIcon::Exclamation);
    }
}

// A print module that others may change is never loaded, one that is not
// there cannot be: the print stops with the printer-error box, which names
// the module and says why; the next failure of another kind says its own.
TEST_F(PrintTest, APrintModuleRefusedOrMissingStopsThePrintWithABoxNamingIt)
{
    const QString module = programFile(QStringLiteral("zp_print.so"));
    // The content is not a library, but the expected box speaks of the permissions, so the file
    // has to be refused before anything tries to load it.
    writeProgramFile(QStringLiteral("zp_print.so"), "modulo");
    // Adds the write permission for the group explicitly, because the mode of a newly made file
    // depends on the umask of whoever runs the test.
    ASSERT_EQ(::chmod(QFile::encodeName(module).constData(), 0664), 0);
    const QString missingFolder = dir.filePath(QStringLiteral("vuota"));
    // The folder exists and is empty, so what is missing is the module and not the place to look
    // in.
    ASSERT_TRUE(QDir().mkpath(missingFolder));
    // The order matters: the last case loads no module and comes after two that failed on one, so
    // it shows that their reason is not repeated for a failure of another kind.
    const struct {
        const char *what;
        std::function<std::unique_ptr<PrintSink>()> open;
        QString reason;
    } cases[] = {
        {"writable by others",
         [module] {
             // The module is looked up and loaded inside the factory, so the refusal happens while
             // the command is opening the printer, and the reason must still reach the box.
             loadPrintModule(findPrintModule({QFileInfo(module).path()}));
             return openSystemPrinter();
         },
         QStringLiteral("Il modulo di stampa ") + QDir::toNativeSeparators(module)
             + QStringLiteral(" non viene caricato: i suoi permessi consentono anche ad altri utenti di modificarlo. "
                              "Toglierne il permesso di scrittura al gruppo e agli altri utenti (chmod go-w) e "
                              "riprovare.")},
        {"not there",
         [missingFolder] {
             loadPrintModule(findPrintModule({missingFolder, missingFolder}));
             return openSystemPrinter();
         },
         QStringLiteral("Il modulo di stampa ")
             + QDir::toNativeSeparators(QDir(missingFolder).filePath(QStringLiteral("zp_print.so")))
             + QStringLiteral(" non esiste: senza di esso Zelvano Pro non può stampare. Installare di nuovo Zelvano "
                              "Pro e riprovare.")},
        {"no default printer, after them", [] { return std::unique_ptr<PrintSink>(); }, kNoDefaultPrinter},
    };
    DeclarationWindow *w = filledBirth();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fake.printerFactory = c.open;
        fake.messages.clear();
        fake.beeps = 0;
        w->printCommand(); // confirmation: OK by default
        // The confirmation comes first even when no module can be loaded, because the printer is
        // opened after the user's OK.
        ASSERT_EQ(fake.messages.size(), 2);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Errore nella periferica di stampa"));
        EXPECT_EQ(fake.lastText(), printerError(c.reason));
        EXPECT_TRUE(printer.documents.isEmpty());
    }
}

} // namespace
} // namespace zp
