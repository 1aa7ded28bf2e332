// The archive window's tool buttons open the tools' windows with the box's text.
#include "archive/archivefixture.h"
#include "archive/archivewindow.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"
#include "tools/toolwindow.h"

#include <QTest>

namespace zp {
namespace {

using F = ArchiveField;

using ArchiveToolsTest = ArchiveContactsTest;

TEST_F(ArchiveToolsTest, ToolButtonsHandTheUntrimmedBox)
{
    w->showPage(ArchiveWindow::Anagrafe);
    w->setBoxText(F::TaxCode, "RSSMRA70A01H501S");
    click("cmdCheckCF");
    QWidget *cf = WindowRegistry::existing(windowname::taxCodeCheck());
    ASSERT_TRUE(cf);
    EXPECT_TRUE(cf->isVisible());
    EXPECT_EQ(controlText(cf, "txtCarta"), "RSSMRA70A01H501S");
    cf->close();

    w->setBoxText(F::VatNumber, " 0123456789");
    click("cmdCheckIva");
    ASSERT_TRUE(WindowRegistry::existing(windowname::vatCheck()));
    EXPECT_EQ(controlText(WindowRegistry::existing(windowname::vatCheck()), "txtIva"), " 0123456789");
    auto *vat = qobject_cast<ToolWindow *>(WindowRegistry::existing(windowname::vatCheck()));
    ASSERT_TRUE(vat);
    EXPECT_FALSE(vat->openedFromLauncher()); // closing it leaves the archive window

    // A tool that is not part of the program does nothing.
    WindowRegistry::add(windowname::age(), [] { return nullptr; });
    click("cmdCalcolaEta");
    EXPECT_TRUE(fake.messages.isEmpty());
}

} // namespace
} // namespace zp
