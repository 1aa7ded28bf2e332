// Every print of the program against a print server of the test's own: a
// queue that refuses the job gives that print's error box with the server's
// reason, a queue that takes it gets the job, under its name, and no box.
#include "archive/archivelistbox.h"
#include "archive/recordsheet.h"
#include "declarations/window/declarationwindow.h"
#include "platform/widgets/qtprintsink.h"
#include "support/child.h"
#include "support/cupsserver.h"
#include "support/qtprint.h"
#include "support/testenv.h"
#include "support/windows.h"
#include "toolkit/helpprint.h"
#include "toolkit/windownames.h"
#include "tools/calculator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace zp {
namespace {

// Runs a table of prints, each first with the accepting queue as the default and then with the
// refusing one. An entry pairs a call that starts the print with the box and job name expected of
// it, so the loop treats a window driven by clicks and a plain function alike. The fixture's
// `server` holds the queues and their jobs, and `fake` records the message boxes. The records are
// cleared before each print, while accepted jobs pile up from entry to entry.
struct PrintCase {
    const char *what;
    std::function<void()> print; // answers every question with OK or Yes
    QString errorTitle;
    QString errorText; // the box's own text, before the reason
    QString jobTitle;  // the job's name in the queue
};

// An ASSERT that fails in here leaves this function, not the test: the loop goes on to its own
// checks with nothing printed.
void printTaxCodeCardWindow()
{
    auto *w = showWindow<TaxCodeCalculator>(windowname::taxCodeCalculator());
    child<QLineEdit>(w, QStringLiteral("txtCognome"))->setText(QStringLiteral("Rossi"));
    child<QLineEdit>(w, QStringLiteral("txtNome"))->setText(QStringLiteral("Mario"));
    child<QComboBox>(w, QStringLiteral("txtSesso"))->setCurrentIndex(0);
    child<QLineEdit>(w, QStringLiteral("txtComune"))->setText(QStringLiteral("Roma"));
    child<QComboBox>(w, QStringLiteral("txtProv"))->setEditText(QStringLiteral("RM"));
    child<QComboBox>(w, QStringLiteral("txtGiorno"))->setEditText(QStringLiteral("01"));
    child<QComboBox>(w, QStringLiteral("txtMese"))->setEditText(QStringLiteral("01"));
    child<QLineEdit>(w, QStringLiteral("txtAnno"))->setText(QStringLiteral("1980"));
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmdCalcola")), Qt::LeftButton);
    // RSS and MRA come from Rossi and Mario, 80A01 is 1 January 1980 for a man (a woman's day
    // would read 41), H501 is Roma and U the check letter. A field filled wrongly above stops
    // here, before the print.
    ASSERT_EQ(child<QLabel>(w, QStringLiteral("lblCodice"))->text(), QStringLiteral("RSSMRA80A01H501U"));
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmdStampa")), Qt::LeftButton);
}

void printBlankBirthDeclaration()
{
    auto *w = showWindow<DeclarationWindow>(QStringLiteral("frmNascita"));
    ASSERT_TRUE(w);
    w->printCommand(); // fields empty: OK prints the blank model
}

using ServerPrintTest = CupsServerTest;

// Each print names its job after what it prints; a refused one says in its
// box, below its own text, what the server said.
TEST_F(ServerPrintTest, EveryPrintNamesItsJobAndSaysWhyTheServerRefusedIt)
{
    // The record sheet's lambda holds a reference to this, so it must live as long as `cases`.
    SheetValues sheet;
    sheet[ArchiveField::Surname] = QStringLiteral("Rossi");
    const QString failed = QStringLiteral("Si è verificato un errore durante l'operazione di stampa.");
    const QString checkPrinter = QStringLiteral("Accertarsi che la stampante sia configurata correttamente.");
    const QString paragraph = QStringLiteral("\r\n\r\n");
    // The help topic goes in as " Argomento " and its job is expected as "Argomento": the blanks
    // around a topic's title must not reach the queue.
    const PrintCase cases[] = {
        {"declaration", printBlankBirthDeclaration, QStringLiteral("Zelvano Pro - Errore nella periferica di stampa"),
         QStringLiteral("Impossibile stampare l'autocertificazione corrente.") + paragraph
             + QStringLiteral("La stampante potrebbe non essere configurata correttamente."),
         QStringLiteral("Nascita")},
        {"record sheet", [&] { printRecordSheet(sheet, QStringLiteral(" 1")); }, QStringLiteral("Zelvano Pro"),
         QStringLiteral("Si è verificato un errore durante la stampa della scheda dati personali."),
         QStringLiteral("Scheda dati personali")},
        {"archive list",
         [] {
             printArchiveList(QStringList{QStringLiteral("Rossi Mario")}, QStringLiteral("Zelvano Pro - Stampa lista"),
                              ListKind::Default);
         },
         QStringLiteral("Zelvano Pro - Operazione non eseguibile"), failed + paragraph + checkPrinter,
         QStringLiteral("Elenco schede")},
        {"tax-code card", printTaxCodeCardWindow, QStringLiteral("Zelvano Pro - Operazione non eseguibile"),
         failed + paragraph + checkPrinter, QStringLiteral("Codice fiscale")},
        {"help topic", [] { printHelpTopicAsked(QStringLiteral(" Argomento "), QStringLiteral("Testo della guida.")); },
         QStringLiteral("Attenzione!"), failed, QStringLiteral("Argomento")},
    };
    const QString takes = QStringLiteral("prende");
    const QString refuses = QStringLiteral("rifiuta");
    ASSERT_TRUE(server.addQueue(takes));
    ASSERT_TRUE(server.addQueue(refuses));
    ASSERT_TRUE(server.reject(refuses));
    // Stops at the open bracket: what follows is the server's own wording, of which only the
    // closing ")." is checked.
    const QString refused = QStringLiteral(
        "Il server di stampa ha rifiutato il lavoro: la coda di stampa \"rifiuta\" non accetta lavori (");
    // Grows by one title a case, since the taking queue still lists earlier jobs: the third case
    // expects "Nascita", "Scheda dati personali", "Elenco schede", in that order.
    QStringList titles;
    for (const PrintCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Counts by title, so a question the print asks under another title is not taken for an
        // error. It reads `fake.messages` afresh at each call.
        auto errorBoxes = [&] {
            return std::count_if(fake.messages.cbegin(), fake.messages.cend(),
                                 [&](const RecordedMessage &m) { return m.title == c.errorTitle; });
        };
        fake.messages.clear();
        // The print calls name no printer; the default queue decides where the job goes.
        ASSERT_TRUE(server.makeDefault(takes));
        c.print();
        titles.append(c.jobTitle);
        EXPECT_EQ(server.jobTitles(takes), titles);
        EXPECT_EQ(errorBoxes(), 0);

        fake.messages.clear();
        ASSERT_TRUE(server.makeDefault(refuses));
        c.print();
        // Exactly one, and an ASSERT, because the text read below is that of the last box
        // recorded.
        ASSERT_EQ(errorBoxes(), 1);
        EXPECT_EQ(fake.lastTitle(), c.errorTitle);
        const QString text = fake.lastText();
        EXPECT_TRUE(text.startsWith(c.errorText + paragraph + refused)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral(")."))) << text.toStdString();
        EXPECT_TRUE(server.jobs(refuses).isEmpty());
    }
}

} // namespace
} // namespace zp
