/*
 * Runs a small page script against a recording printer and compares the lines that come out; the
 * fixture installs the recorder's factory before the test body prints.
 */
#include "declarations/engine/blocks.h"
#include "declarations/engine/script.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace zp;

namespace {

class ScriptTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        fake.printerFactory = rec.factory();
    }
    PrintRecorder rec;
    MapSource src;
};

} // namespace

TEST_F(ScriptTest, RunsRowsInOrderAndSendsThePageAtEndDoc)
{
    // The trailing blank is deliberate: ctl() passes the text on untrimmed, so the line reads
    // "Roma , 12/12/2026."
    src.texts["txtQua"] = "Roma ";
    src.texts["txtOggi"] = "12/12/2026";
    const PageScript script = {
        PageSetup(16, Bold),
        Tab(10, "Titolo"),
        Font(14, Plain),
        Line(cat(ctl("txtQua"), ", ", ctl("txtOggi"), ".")),
        EndDoc(),
    };
    ASSERT_TRUE(printScript(script, src));
    ASSERT_EQ(rec.documents.size(), 1);
    EXPECT_EQ(rec.last().lines(), (QStringList{"Titolo", "Roma , 12/12/2026."}));
}
