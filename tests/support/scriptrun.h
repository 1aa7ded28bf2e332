#pragma once
// A page script run through the recording printer, for the tests of the
// page engine and of the blocks the declarations are made of.
#include "declarations/engine/script.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "support/testenv.h"

#include <vector>

namespace zp {

class ScriptRunTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        fake.printerFactory = rec.factory();
    }

    // Runs the rows between a 10 pt set-up and EndDoc; returns the page lines.
    QStringList run(const std::vector<Step> &rows)
    {
        PageScript script{PageSetup(10)};
        script.insert(script.end(), rows.begin(), rows.end());
        script.push_back(EndDoc());
        EXPECT_TRUE(printScript(script, src, QStringLiteral("Prova")));
        return rec.last().lines();
    }

    static QString rep(char c, int n) { return QString(n, QLatin1Char(c)); }

    PrintRecorder rec;
    MapSource src;
};

} // namespace zp
