// Several instances of the program writing the settings file and the
// password store: no key lost, and a write that cannot get its turn fails
// without touching the file.
#include "shell/passwordchange.h"
#include "password/passwordstore.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"
#include "platform/filelock.h"
#include "platform/profilefile.h"
#include "support/testenv.h"
#include "support/workers.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace zp;

class InstancesTest : public ZpTest
{
protected:
    void TearDown() override
    {
        FileLock::setWaitMs(wait_);
        ZpTest::TearDown();
    }
    const int wait_ = FileLock::waitMs();
};

TEST_F(InstancesTest, TwoInstancesWritingSettingsLoseNoKey)
{
    writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Roma"));
    const auto codes = runWorkersTogether({{"setting", "A", "150"}, {"setting", "B", "150"}});
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    for (const char *prefix : {"A", "B"})
        for (int i = 0; i < 150; ++i) {
            const QString key = QLatin1String(prefix) + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            ASSERT_EQ(readSetting(QStringLiteral("Prove"), key), key);
        }
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")), QStringLiteral("Roma"));
}

TEST_F(InstancesTest, SettingsWriteWhileAnotherInstanceWritesFailsAndChangesNothing)
{
    writeSetting(QStringLiteral("Nascita"), QStringLiteral("Allegato"), QStringLiteral("/a.pdf"));
    const QByteArray before = readProgramFile(QStringLiteral("ZelvanoPro.ini"));
    FileLock::setWaitMs(50);
    const FileLock other(settingsPath());
    ASSERT_TRUE(other.isLocked());
    EXPECT_FALSE(writeSetting(QStringLiteral("Nascita"), QStringLiteral("Allegato"), QStringLiteral("/b.pdf")));
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), before);
}

TEST_F(InstancesTest, PasswordChangeWhileAnotherInstanceWritesTheStoreShowsItsFailure)
{
    installDefaultStore();
    const QByteArray before = readProgramFile(QStringLiteral("unins000.dll"));
    auto *w = qobject_cast<PasswordChangeWindow *>(WindowRegistry::show(windowname::kPasswordChange));
    ASSERT_TRUE(w);
    w->txtOldPW->setText(QString::fromLatin1(kDefaultPassword));
    w->txtNewPW->setText(QStringLiteral("nuovapassword"));
    w->txtConfirmNew->setText(QStringLiteral("nuovapassword"));
    FileLock::setWaitMs(50);
    {
        const FileLock other(passwordStorePath());
        ASSERT_TRUE(other.isLocked());
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    }
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Aggiornamento non riuscito"));
    EXPECT_EQ(readProgramFile(QStringLiteral("unins000.dll")), before);
}
