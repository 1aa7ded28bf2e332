// Writes that run out of room, or meet an I/O error or the death of their
// process at any step, leave the settings file and the password store whole,
// and say so.
#include "password/passwordstore.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/profilefile.h"
#include "shell/passwordchange.h"
#include "support/child.h"
#include "support/defaultstore.h"
#include "support/filesizelimit.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <functional>

using namespace zp;

class FullDiskTest : public ZpTest
{
protected:
    void TearDown() override
    {
        io::disarm();
        io::stopTrace();
        ZpTest::TearDown();
    }
};

TEST_F(FullDiskTest, SettingsWriteThatDoesNotFitChangesNothing)
{
    const QByteArray before = "[Nascita]\r\nAllegato=/home/a.pdf\r\n[Autocertificazioni]\r\nLuogo Stesura=Roma\r\n";
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), before);
    bool written = true;
    {
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        written = writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"),
                               QStringLiteral("Milano"));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), before);
    // Nothing is left behind beside it either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ZelvanoPro.ini")});
    // With room again the same write goes through.
    EXPECT_TRUE(
        writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Milano")));
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
              QStringLiteral("Milano"));
}

TEST_F(FullDiskTest, PasswordChangeThatDoesNotFitShowsItsFailureAndKeepsTheOldPassword)
{
    installDefaultStore();
    const QByteArray before = readProgramFile(QStringLiteral("unins000.dll"));
    ASSERT_FALSE(before.isEmpty());
    auto *w = qobject_cast<PasswordChangeWindow *>(WindowRegistry::show(windowname::passwordChange()));
    ASSERT_TRUE(w);
    QPointer<PasswordChangeWindow> guard(w);
    child<QLineEdit>(w, "txtOldPW")->setText(QString::fromLatin1(kDefaultPassword));
    child<QLineEdit>(w, "txtNewPW")->setText(QStringLiteral("unapasswordnuovaemoltolunga"));
    child<QLineEdit>(w, "txtConfirmNew")->setText(QStringLiteral("unapasswordnuovaemoltolunga"));
    {
        FileSizeLimit limit(before.size() + 4);
        ASSERT_TRUE(limit.active());
        QTest::mouseClick(child(w, "cmdOK"), Qt::LeftButton);
    }
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Aggiornamento non riuscito"));
    EXPECT_FALSE(guard.isNull());
    EXPECT_EQ(readProgramFile(QStringLiteral("unins000.dll")), before);
    EXPECT_TRUE(passwordMatches(QString::fromLatin1(kDefaultPassword), readStoredPassword()));
}

// A settings or password write that fails, or whose process dies, at each
// file call in turn: the file holds the old text or the new one, a failure
// is never reported as a success, and the next change under the same lock
// clears what a dead writer left beside it.
TEST_F(FullDiskTest, FailureAtEachFileCallLeavesTheSettingsAndTheStoreOldOrNew)
{
    struct Target {
        QString name;
        std::function<bool()> write;
    };
    const Target targets[] = {
        {QStringLiteral("ZelvanoPro.ini"),
         [] { return writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), "Milano"); }},
        {QStringLiteral("unins000.dll"), [] { return writeStoredPassword(storedFormOf(QStringLiteral("nuova"))); }},
    };
    const struct {
        const char *what;
        io::Fault kind;
        int error;
    } faults[] = {
        {"EIO", io::Fault::Error, EIO},
        {"ENOSPC", io::Fault::Error, ENOSPC},
        {"short write", io::Fault::ShortWrite, 0},
        {"short write, then ENOSPC", io::Fault::ShortWrite, ENOSPC},
        {"crash", io::Fault::Crash, EIO},
    };
    const QByteArray before = "[Autocertificazioni]\r\nLuogo Stesura=Roma\r\n[Uninstall]\r\nSettings=vecchia\r\n";
    for (const Target &target : targets) {
        writeProgramFile(target.name, before);
        ASSERT_TRUE(target.write());
        const QByteArray after = readProgramFile(target.name);
        ASSERT_NE(after, before);
        for (const auto &fault : faults)
            for (int n = 1;; ++n) {
                ASSERT_LT(n, 100);
                const std::string where =
                    target.name.toStdString() + ", " + fault.what + " at call " + std::to_string(n);
                writeProgramFile(target.name, before);
                io::armFault(n, fault.kind, fault.error);
                const bool reported = target.write();
                const bool hit = io::faultHit();
                io::disarm();
                const QByteArray now = readProgramFile(target.name);
                EXPECT_TRUE(now == before || now == after) << where;
                if (!hit || reported) {
                    EXPECT_TRUE(reported && now == after) << where;
                }
                if (hit && fault.kind != io::Fault::ShortWrite) {
                    EXPECT_FALSE(reported) << where;
                }
                {
                    const FileLock next(programFile(target.name));
                }
                EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{target.name}) << where;
                if (!hit)
                    break;
            }
        QFile::remove(programFile(target.name));
    }
}

TEST_F(FullDiskTest, ReplacedSettingsFileIsSyncedInItsFolder)
{
    io::startTrace();
    ASSERT_TRUE(writeSetting(QStringLiteral("Prove"), QStringLiteral("Chiave"), QStringLiteral("valore")));
    io::stopTrace();
    const auto &t = io::trace();
    auto renamed = std::find_if(t.begin(), t.end(), [](const io::Traced &c) { return c.call == io::Call::Rename; });
    ASSERT_NE(renamed, t.end());
    // The temporary was synced before the rename, the folder after it.
    EXPECT_NE(std::find_if(t.begin(), renamed, [](const io::Traced &c) { return c.call == io::Call::Fsync; }), renamed);
    EXPECT_NE(std::find_if(renamed, t.end(), [](const io::Traced &c) { return c.call == io::Call::Fsync; }), t.end());
}
