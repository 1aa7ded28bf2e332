// Writes that run out of room leave the settings file and the password
// store exactly as they were, and say so.
#include "shell/passwordchange.h"
#include "password/passwordstore.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"
#include "platform/profilefile.h"
#include "support/filesizelimit.h"
#include "support/testenv.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace zp;

class FullDiskTest : public ZpTest
{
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
    EXPECT_TRUE(writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Milano")));
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")), QStringLiteral("Milano"));
}

TEST_F(FullDiskTest, PasswordChangeThatDoesNotFitShowsItsFailureAndKeepsTheOldPassword)
{
    installDefaultStore();
    const QByteArray before = readProgramFile(QStringLiteral("unins000.dll"));
    ASSERT_FALSE(before.isEmpty());
    auto *w = qobject_cast<PasswordChangeWindow *>(WindowRegistry::show(windowname::kPasswordChange));
    ASSERT_TRUE(w);
    QPointer<PasswordChangeWindow> guard(w);
    w->txtOldPW->setText(QString::fromLatin1(kDefaultPassword));
    w->txtNewPW->setText(QStringLiteral("unapasswordnuovaemoltolunga"));
    w->txtConfirmNew->setText(QStringLiteral("unapasswordnuovaemoltolunga"));
    {
        FileSizeLimit limit(before.size() + 4);
        ASSERT_TRUE(limit.active());
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    }
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Aggiornamento non riuscito"));
    EXPECT_FALSE(guard.isNull());
    EXPECT_EQ(readProgramFile(QStringLiteral("unins000.dll")), before);
    EXPECT_TRUE(passwordMatches(QString::fromLatin1(kDefaultPassword), readStoredPassword()));
}
