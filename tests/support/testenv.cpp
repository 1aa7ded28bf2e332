#include "support/testenv.h"

#include "platform/filelock.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace zp {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void pasteInto(QWidget *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // A paste the box's guard mends is made again as mended right after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

QString sourceDir()
{
    return QStringLiteral(ZP_SOURCE_DIR);
}

void ZpTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ProgramFolder::set(dir.path());
    // However busy the machine, a test's change waits for its turn: only the
    // tests of a lock that stays busy shorten the wait.
    FileLock::setWaitMs(120000);
    setServices(&fake);
    // Each test is a run of its own: a settings problem said before is said again.
    forgetToldSettingsProblems();
    setUpTestModules();
}

void ZpTest::TearDown()
{
    tearDownTestModules();
    settle();
    setServices(nullptr);
    ProgramFolder::set(QString());
}

QString ZpTest::programFile(const QString &name) const
{
    return ProgramFolder::file(name);
}

void ZpTest::writeProgramFile(const QString &name, const QByteArray &bytes) const
{
    QFile f(programFile(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray ZpTest::readProgramFile(const QString &name) const
{
    QFile f(programFile(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace zp
