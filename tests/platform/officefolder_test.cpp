#include "platform/accounts.h"
#include "platform/officefolder.h"
#include "support/otheruser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace zp;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The office's group, as the system's database would name it.
constexpr gid_t kOffice = 72610;

int officeEntry(gid_t gid, group *entry, char *buffer, size_t size, group **found)
{
    static char name[] = "ufficio", password[] = "x";
    static char *members[] = {nullptr};
    if (gid != kOffice)
        return ::getgrgid_r(gid, entry, buffer, size, found);
    *entry = group{name, password, gid, members};
    *found = entry;
    return 0;
}

} // namespace

// Only a program in <root>/usr/lib/zelvano-pro is the installed one: a build
// folder, or a folder of a like name, keeps its own files.
TEST(OfficeFolder, OnlyTheInstalledProgramFolderHasARoot)
{
    const struct {
        const char *dir;
        std::optional<QString> root;
    } cases[] = {
        {"/usr/lib/zelvano-pro", QString()},
        {"/usr/lib/zelvano-pro/", QString()},
        {"/tmp/pacchetto/usr/lib/zelvano-pro", QStringLiteral("/tmp/pacchetto")},
        {"/tmp/a/../usr/lib/zelvano-pro", QStringLiteral("/tmp")},
        {"/work/zelvano/build/program", std::nullopt},
        {"/usr/lib/zelvano-pro2", std::nullopt},
        {"/usr/lib/zelvano-pro/..", std::nullopt},
        {"/opt/myusr/lib/zelvano-pro", std::nullopt},
        {"usr/lib/zelvano-pro", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(installationRoot(QString::fromLatin1(c.dir)), c.root) << c.dir;
}

// The configuration file names the folder on its line "cartella=": blanks
// and comments aside, the last such line counts; none, or no file, is the
// default folder under the root; a path that is not absolute is refused,
// naming the file.
TEST(OfficeFolder, TheConfigurationNamesTheFolderOrTheDefaultHolds)
{
    QTemporaryDir root;
    const QString config = officeConfigFile(root.path());
    EXPECT_EQ(config, root.path() + QStringLiteral("/etc/zelvano-pro/cartella.conf"));
    const QString fallback = root.path() + QStringLiteral("/var/lib/zelvano-pro");
    EXPECT_EQ(officeFolder(root.path()).path, fallback) << "no file";
    const struct {
        const char *text;
        QString path;
        bool refused;
    } cases[] = {
        {"# La cartella dei file dell'ufficio\n#cartella=/srv/vecchia\n", fallback, false},
        {"cartella = /srv/ufficio/ \n", QStringLiteral("/srv/ufficio"), false},
        {"\n  cartella=/mnt/condivisa/zelvano\r\naltro=1\n", QStringLiteral("/mnt/condivisa/zelvano"), false},
        {"cartella=/srv/prima\ncartella=/srv/seconda\n", QStringLiteral("/srv/seconda"), false},
        {"cartella=\n", fallback, false},
        {"cartella=/srv/città ufficio\n", QStringLiteral("/srv/città ufficio"), false},
        {"cartella=ufficio\n", QString(), true},
    };
    for (const auto &c : cases) {
        writeFile(config, c.text);
        const OfficeFolder got = officeFolder(root.path());
        EXPECT_EQ(got.path, c.path) << c.text;
        EXPECT_EQ(!got.problem.isEmpty(), c.refused) << c.text;
        if (c.refused) {
            EXPECT_TRUE(got.problem.contains(config)) << got.problem.toStdString();
            EXPECT_TRUE(got.problem.contains(QStringLiteral("\"ufficio\""))) << got.problem.toStdString();
        }
    }
}

// A folder this user may use passes; one that is not there, or not a
// folder, is said with the file that names it; one the user may not use
// says why, and one of a group that may use it, whose members this user
// is not among, names the group and the command that adds the user.
TEST(OfficeFolder, AUserWhoMayNotUseTheFolderIsToldWhyAndWhatTheAdministratorDoes)
{
    QTemporaryDir dir;
    const QString config = QStringLiteral("/etc/zelvano-pro/cartella.conf");
    const QString office = dir.filePath(QStringLiteral("ufficio"));
    ASSERT_TRUE(QDir().mkdir(office));
    EXPECT_EQ(officeFolderClosed(office, config), QString());

    const QString missing = dir.filePath(QStringLiteral("assente"));
    QString said = officeFolderClosed(missing, config);
    for (const QString &part : {missing, config, QStringLiteral("non esiste"), QStringLiteral("dpkg-reconfigure")})
        EXPECT_TRUE(said.contains(part)) << said.toStdString();
    const QString file = dir.filePath(QStringLiteral("file"));
    writeFile(file, "x");
    said = officeFolderClosed(file, config);
    EXPECT_TRUE(said.contains(QStringLiteral("non è una cartella"))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("Il programma verrà ora terminato.")));

    if (::geteuid() != 0) {
        // This user's own folder closed to all: no group would help.
        ASSERT_EQ(::chmod(QFile::encodeName(office).constData(), 0), 0);
        said = officeFolderClosed(office, config);
        ::chmod(QFile::encodeName(office).constData(), 0700);
        EXPECT_TRUE(said.contains(QStringLiteral("i permessi della cartella non lo consentono"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("adduser")));
        GTEST_SKIP() << "a folder of a group that another user is not in needs root to be made and tried";
    }
    // The office's folder as the package makes it, tried as "nobody".
    ASSERT_EQ(::chown(QFile::encodeName(office).constData(), 0, kOffice), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(office).constData(), 02770), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    setGroupLookupsForTesting(GroupLookups{officeEntry, ::getgrouplist});
    const uid_t nobody = AsOtherUser::uid();
    const struct {
        bool listed; // the system's database lists nobody in the group (since this session began)
        const char *says;
    } cases[] = {
        {false, "riservata agli utenti del gruppo ufficio, di cui l'utente nobody non fa parte"},
        {true, "vi è stato aggiunto dopo l'inizio di questa sessione"},
    };
    for (const auto &c : cases) {
        setGroupsForTesting(
            std::map<gid_t, std::vector<uid_t>>{{kOffice, c.listed ? std::vector{nobody} : std::vector<uid_t>{}}});
        {
            AsOtherUser other;
            ASSERT_TRUE(other.active());
            said = officeFolderClosed(office, config);
        }
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.says))) << said.toStdString();
        EXPECT_EQ(said.contains(QStringLiteral("adduser nobody ufficio")), !c.listed) << said.toStdString();
        EXPECT_TRUE(said.contains(office));
    }
    setGroupsForTesting(std::nullopt);
    setGroupLookupsForTesting(std::nullopt);
    // Root may use it.
    EXPECT_EQ(officeFolderClosed(office, config), QString());
}
