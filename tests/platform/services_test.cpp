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
