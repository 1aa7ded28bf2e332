// The system printer against a print server of the test's own: a job the
// server does not take is a print error, one it takes reaches its queue.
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

TEST_F(ServerPrintTest, AQueueThatAcceptsGetsTheJobAndItsPage)
{
    useQueue(QStringLiteral("zpok"));
    Printer p; // the default printer, through the services
    EXPECT_NO_THROW(printPage(p, QStringLiteral("Pagina di prova")));
    ASSERT_EQ(server.jobs(QStringLiteral("zpok")), QStringList{QStringLiteral("zpok-1")});
    if (!pdftotext().isEmpty()) {
        EXPECT_TRUE(pdfText(server.jobFile(1)).contains(QStringLiteral("Pagina di prova")));
    }
}

TEST_F(ServerPrintTest, AJobTheServerDoesNotTakeIsAPrintError)
{
    // Each happens after the printer was chosen and before the page goes.
    struct Case {
        const char *what;
        std::function<bool(CupsServer &, const QString &)> act;
        bool queueStays;
    };
    const Case cases[] = {
        {"a queue that rejects jobs", [](CupsServer &s, const QString &q) { return s.reject(q); }, true},
        {"a queue removed meanwhile", [](CupsServer &s, const QString &q) { return s.removeQueue(q); }, false},
        {"a server stopped meanwhile",
         [](CupsServer &s, const QString &) {
             s.stop();
             return true;
         },
         false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString queue = QStringLiteral("zpq%1").arg(++n);
        useQueue(queue);
        Printer p;
        p.print(QStringLiteral("Pagina persa"));
        ASSERT_TRUE(c.act(server, queue));
        EXPECT_THROW(p.endDoc(), PrintError);
        if (c.queueStays) {
            EXPECT_TRUE(server.jobs(queue).isEmpty());
        }
    }
}

TEST_F(ServerPrintTest, NoServerOrADefaultQueueThatDoesNotExistIsNoPrinter)
{
    useQueue(QStringLiteral("zpok"));
    EXPECT_FALSE(server.makeDefault(QStringLiteral("zpmissing"))); // the server refuses; PRINTER names it
    EXPECT_FALSE(openSystemPrinter());
    EXPECT_THROW(Printer p, PrintError);

    ASSERT_TRUE(server.makeDefault(QStringLiteral("zpok")));
    EXPECT_TRUE(openSystemPrinter());
    server.stop();
    EXPECT_FALSE(openSystemPrinter());
    EXPECT_THROW(Printer p, PrintError);
}

} // namespace
} // namespace zp
