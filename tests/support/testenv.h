#pragma once
// The base of every test that touches files, windows or services: a fresh
// program folder in a temporary directory, a fresh FakeServices installed,
// the test binary's own modules registered, and every window closed afterwards.
#include "support/fakeservices.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class QWidget;

namespace zp {

class ZpTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A path in the test's program folder.
    QString programFile(const QString &name) const;
    // Writes bytes to a file of the program folder.
    void writeProgramFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readProgramFile(const QString &name) const;

    FakeServices fake;
    QTemporaryDir dir;
};

// What a test binary puts in place before each test and takes away after it:
// its modules' windows (support/windows.h) or nothing (support/nowindows.cpp).
void setUpTestModules();
void tearDownTestModules();

// Processes pending events (deferred deletes included).
void settle();

// Puts `text` on the clipboard and pastes it into `box` with Ctrl+V, as a
// user brings text from elsewhere, up to the text the box ends up holding.
void pasteInto(QWidget *box, const QString &text);

// The source tree (fixtures).
QString sourceDir();

} // namespace zp
