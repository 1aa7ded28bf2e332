#include "platform/programfolder.h"
#include "shell/officestart.h"
#include "support/defaultstore.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zp;

namespace {

class OfficeStartTest : public ZpTest
{
protected:
    // A package unpacked under the test's folder, its configuration naming `folder`.
    QString unpacked(const QString &folder)
    {
        const QString root = dir.filePath(QStringLiteral("radice"));
        QDir().mkpath(root + QStringLiteral("/usr/lib/zelvano-pro"));
        QDir().mkpath(root + QStringLiteral("/etc/zelvano-pro"));
        QFile conf(root + QStringLiteral("/etc/zelvano-pro/cartella.conf"));
        EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("cartella=" + QFile::encodeName(folder) + "\n");
        return root + QStringLiteral("/usr/lib/zelvano-pro");
    }
};

} // namespace

// Installed, the office's folder the configuration names holds the
// archive, the settings and the password store, which the login reads
// there, while the guide stays beside the program; a program run from
// anywhere else keeps its own folder.
TEST_F(OfficeStartTest, TheInstalledProgramKeepsTheOfficesFilesInTheOfficesFolder)
{
    const QString own = ProgramFolder::path();
    EXPECT_TRUE(useOfficeFolderOrEnd(dir.filePath(QStringLiteral("build/program"))));
    EXPECT_EQ(ProgramFolder::path(), own);
    EXPECT_EQ(ProgramFolder::ownFile(QStringLiteral("Guida.pdf")), ProgramFolder::file(QStringLiteral("Guida.pdf")));

    const QString office = dir.filePath(QStringLiteral("ufficio"));
    ASSERT_TRUE(QDir().mkdir(office));
    const QString program = unpacked(office);
    ASSERT_TRUE(useOfficeFolderOrEnd(program));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
    EXPECT_EQ(ProgramFolder::file(QStringLiteral("Archivio.zlv")), office + QStringLiteral("/Archivio.zlv"));
    EXPECT_EQ(ProgramFolder::ownFile(QStringLiteral("Guida.pdf")), program + QStringLiteral("/Guida.pdf"));
    installDefaultStore();
    EXPECT_TRUE(QFile::exists(office + QStringLiteral("/unins000.dll")));
    EXPECT_NE(WindowRegistry::show(windowname::login()), nullptr);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
}

// A folder that cannot serve stops the program before the login, saying
// why in a message of its own, and leaves the program folder alone.
TEST_F(OfficeStartTest, AnOfficesFolderThatCannotServeIsSaidBeforeTheLogin)
{
    const QString own = ProgramFolder::path();
    const struct {
        QString named;
        QString says;
    } cases[] = {
        {dir.filePath(QStringLiteral("assente")), QStringLiteral("non esiste")},
        {QStringLiteral("relativa"), QStringLiteral("non è un percorso completo")},
    };
    for (const auto &c : cases) {
        fake.messages.clear();
        EXPECT_FALSE(useOfficeFolderOrEnd(unpacked(c.named)));
        ASSERT_EQ(fake.messages.size(), 1) << c.named.toStdString();
        EXPECT_EQ(fake.messages[0].title, QStringLiteral("Zelvano Pro - Cartella dell'ufficio"));
        EXPECT_EQ(fake.messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(fake.messages[0].text.contains(c.says)) << fake.messages[0].text.toStdString();
        EXPECT_TRUE(fake.messages[0].text.contains(c.named)) << fake.messages[0].text.toStdString();
        EXPECT_EQ(ProgramFolder::path(), own);
    }
}
