#include "platform/services.h"
#include "platform/widgets/qtservices.h"
#include "support/fakeservices.h"

#include <gtest/gtest.h>

using namespace zp;

// A test's fake stands over the program's own services, and taking it away
// brings the program's back: modal windows wait only under the Qt services.
TEST(ServicesSeam, FakeStandsOverTheProgramsOwnUntilRemoved)
{
    Services &own = services();
    EXPECT_NE(dynamic_cast<QtServices *>(&own), nullptr);
    FakeServices fake;
    setServices(&fake);
    EXPECT_EQ(&services(), &fake);
    setServices(nullptr);
    EXPECT_EQ(&services(), &own);
}

// "*.*" lists every file, also one without a dot; the rest of a filter, and
// every other filter, is handed on as the program wrote it.
TEST(ServicesSeam, AllFilesFilterListsNamesWithoutADot)
{
    const struct {
        const char *given, *listed;
    } cases[] = {
        {"Tutti i file (*.*)", "Tutti i file (*)"},
        {"Archivio (*.bkp)", "Archivio (*.bkp)"},
        {"Testi (*.txt *.*);;Tutti i file (*.*)", "Testi (*.txt *);;Tutti i file (*)"},
        {"Copie (*.bck);;Tutti (*.*)", "Copie (*.bck);;Tutti (*)"},
        {"Senza schema", "Senza schema"},
        {"Nomi (a*.* *.*x)", "Nomi (a*.* *.*x)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listingFilter(QString::fromUtf8(c.given)), QString::fromUtf8(c.listed)) << c.given;
}
