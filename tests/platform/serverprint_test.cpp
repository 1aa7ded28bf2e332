// The system printer against a print server of the test's own: a job the
// server does not take is a print error that says why, one it takes reaches
// its queue under the name the printer was given.
#include "platform/printer.h"
#include "platform/widgets/qtprintsink.h"
#include "support/cupsserver.h"
#include "support/pdftext.h"
#include "support/qtprint.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <functional>

namespace zp {
namespace {

class ServerPrintTest : public CupsServerTest
{
protected:
    // A queue that takes jobs, made the default printer.
    void useQueue(const QString &name)
    {
        ASSERT_TRUE(server.addQueue(name));
        ASSERT_TRUE(server.makeDefault(name));
    }

    static void printPage(Printer &p, const QString &text)
    {
        p.enterPageScale();
        p.setFontSize(12);
        p.print(text);
        p.endDoc();
    }
};

TEST_F(ServerPrintTest, AQueueThatAcceptsGetsTheJobUnderItsNameAndItsPage)
{
    useQueue(QStringLiteral("zpok"));
    Printer p(QStringLiteral("Prova di stampa")); // the default printer, through the services
    EXPECT_NO_THROW(printPage(p, QStringLiteral("Pagina di prova")));
    ASSERT_EQ(server.jobs(QStringLiteral("zpok")), QStringList{QStringLiteral("zpok-1")});
    EXPECT_EQ(server.jobTitles(QStringLiteral("zpok")), QStringList{QStringLiteral("Prova di stampa")});
    if (!pdftotext().isEmpty()) {
        EXPECT_TRUE(pdfText(server.jobFile(1)).contains(QStringLiteral("Pagina di prova")));
    }
}

// The error says why, in the program's words, with what the server said.
TEST_F(ServerPrintTest, AJobTheServerDoesNotTakeIsAPrintErrorThatSaysWhy)
{
    // Each happens after the printer was chosen and before the page goes.
    struct Case {
        const char *what;
        std::function<bool(CupsServer &, const QString &)> act;
        bool queueStays;
        QString reason;   // how it begins
        bool saidFollows; // then what the server or the system said
    };
    const Case cases[] = {
        {"a queue that rejects jobs", [](CupsServer &s, const QString &q) { return s.reject(q); }, true,
         QStringLiteral("Il server di stampa ha rifiutato il lavoro: la coda di stampa \"zpq1\" non accetta lavori ("),
         true},
        {"a queue removed meanwhile", [](CupsServer &s, const QString &q) { return s.removeQueue(q); }, false,
         QStringLiteral("La coda di stampa \"zpq2\" non esiste più sul server di stampa."), false},
        {"a server stopped meanwhile",
         [](CupsServer &s, const QString &) {
             s.stop();
             return true;
         },
         false, QStringLiteral("Il server di stampa non risponde: "), true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString queue = QStringLiteral("zpq%1").arg(++n);
        useQueue(queue);
        Printer p(QStringLiteral("Prova"));
        p.print(QStringLiteral("Pagina persa"));
        ASSERT_TRUE(c.act(server, queue));
        try {
            p.endDoc();
            ADD_FAILURE() << "the job was taken";
        } catch (const PrintError &e) {
            EXPECT_TRUE(e.reason().startsWith(c.reason)) << e.what();
            EXPECT_EQ(e.reason().size() > c.reason.size() + 2, c.saidFollows) << e.what();
        }
        if (c.queueStays) {
            EXPECT_TRUE(server.jobs(queue).isEmpty());
        }
    }
}

TEST_F(ServerPrintTest, NoServerOrADefaultQueueThatDoesNotExistIsNoPrinterAndSaysWhy)
{
    const auto reason = [] {
        try {
            openSystemPrinter();
        } catch (const PrintError &e) {
            return e.reason();
        }
        return QString();
    };
    useQueue(QStringLiteral("zpok"));
    EXPECT_FALSE(server.makeDefault(QStringLiteral("zpmissing"))); // the server refuses; PRINTER names it
    EXPECT_EQ(reason(), QStringLiteral("La stampante predefinita \"zpmissing\" non esiste sul server di stampa."));
    EXPECT_THROW(Printer p(QStringLiteral("Prova")), PrintError);

    ASSERT_TRUE(server.makeDefault(QStringLiteral("zpok")));
    EXPECT_EQ(reason(), QString());
    server.stop();
    // In Italian, and what it is: no server there (not the system's word
    // for a closed socket).
    EXPECT_EQ(reason(),
              QStringLiteral("Il server di stampa non risponde: nessun server di stampa è in funzione "
                             "all'indirizzo %1.")
                  .arg(QString::fromLocal8Bit(qgetenv("CUPS_SERVER"))));
    EXPECT_THROW(Printer p(QStringLiteral("Prova")), PrintError);
    // A server given with its port is named as it was given.
    const QByteArray socket = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", "localhost:1");
    cupsSetServer(nullptr);
    EXPECT_EQ(reason(),
              QStringLiteral("Il server di stampa non risponde: nessun server di stampa è in funzione "
                             "all'indirizzo localhost:1."));
    qputenv("CUPS_SERVER", socket);
    cupsSetServer(nullptr);
    ippSetPort(0);
}

} // namespace
} // namespace zp
