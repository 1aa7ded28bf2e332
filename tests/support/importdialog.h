#pragma once
// Drives the import dialog a window opened: the person chosen as a user would.
#include "import/findcity.h"
#include "support/child.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zp {

// In the open import dialog, which must speak for `code` (any, where ""),
// types `start` and takes the person it lands on with Enter: the dialog
// must then be gone.
inline void chooseInImport(const QString &code, const QString &start)
{
    auto *dlg = qobject_cast<FindCity *>(WindowRegistry::existing(windowname::findCity()));
    ASSERT_TRUE(dlg) << "no import dialog";
    if (!code.isEmpty()) {
        EXPECT_EQ(child<QLabel>(dlg, "lblMemory")->text(), code);
    }
    QTest::keyClicks(child<QLineEdit>(dlg, "Text1"), start);
    QTest::keyClick(child<QLineEdit>(dlg, "Text1"), Qt::Key_Return);
    settle();
    ASSERT_EQ(WindowRegistry::existing(windowname::findCity()), nullptr) << "the import dialog stays";
}

} // namespace zp
