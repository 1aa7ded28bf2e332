// A record delete and a settings write replace their file by a new one: it
// keeps the mode, group and access list of the old one (and its owner where
// that matters to the owner), or the change stops with the old file as it
// was, nothing left beside it and the reason said.
#include "archive/model/archivefile.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "support/accesslist.h"
#include "support/archivefiles.h"
#include "support/iotrace.h"
#include "support/otheruser.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zp {
namespace {

// What a change that failed said of why.
QString said(const WriteOutcome &outcome)
{
    return outcome.failure() ? describe(*outcome.failure()) : QString();
}

// The two changes that replace a whole file.
struct Change {
    const char *what;
    QString file;
    QString kind;
    QString kept;
    std::function<void()> make;
    std::function<WriteOutcome()> run;
    QStringList after; // the archive's surnames, or the value written
};

class ArchiveRightsTest : public ArchiveFilesTest
{
protected:
    void TearDown() override
    {
        io::disarm();
        io::stopTrace();
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        ArchiveFilesTest::TearDown();
    }

    // The folder without any file, for the next case.
    void emptyFolder() const
    {
        for (const QString &name : folder())
            QFile::remove(dir.filePath(name));
    }

    std::vector<Change> changes()
    {
        const QString ini = QStringLiteral("ZelvanoPro.ini");
        const QString settings = programFile(ini);
        return {
            {"delete", "Archivio.zlv", "file di archivio", "L'archivio è rimasto com'era.",
             [this] {
                 writeArchive({"A", "B", "C"});
             },
             [] { return ArchiveFile::removeRecord(2); }, QStringList{"A", "C"}},
            {"settings write", ini, "file delle impostazioni", "Il file precedente è rimasto com'era.",
             [this, ini] { writeProgramFile(ini, "[A]\r\nK=vecchio\r\n"); },
             [settings] { return ProfileFile(settings).write("A", "K", "nuovo"); }, QStringList{"nuovo"}},
        };
    }

    // What the change left: the archive's surnames or the value read back.
    QStringList outcome(const Change &change) const
    {
        if (change.file == QLatin1String("Archivio.zlv"))
            return surnames();
        return {ProfileFile(programFile(change.file)).read("A", "K")};
    }
};

struct Kept {
    QByteArray bytes;
    struct stat st { };
};

Kept keptOf(const QString &path)
{
    Kept k;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        k.bytes = f.readAll();
    ::stat(QFile::encodeName(path).constData(), &k.st);
    return k;
}

// Whether the old file is still there, as it was, alone in the folder.
void expectUntouched(const QString &path, const Kept &before, const QStringList &folder, const std::string &where)
{
    const Kept now = keptOf(path);
    EXPECT_EQ(now.bytes, before.bytes) << where;
    EXPECT_EQ(now.st.st_ino, before.st.st_ino) << where << ": replaced";
    EXPECT_EQ(now.st.st_mode, before.st.st_mode) << where;
    EXPECT_EQ(now.st.st_uid, before.st.st_uid) << where;
    EXPECT_EQ(now.st.st_gid, before.st.st_gid) << where;
    EXPECT_EQ(folder, QStringList{QFileInfo(path).fileName()}) << where << ": something left beside it";
}

// The new file could not be given the old one's mode or owner (a disk
// error at that call): the change stops before the rename and says so.
TEST_F(ArchiveRightsTest, ModeOrOwnerThatCannotBeGivenStopsTheChange)
{
    for (const Change &c : changes())
        for (const io::Call call : {io::Call::Fchown, io::Call::Fchmod}) {
            const std::string where = std::string(c.what) + (call == io::Call::Fchown ? ", owner" : ", mode");
            const QString path = programFile(c.file);
            emptyFolder();
            c.make();
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
            io::startTrace();
            ASSERT_TRUE(c.run()) << where;
            io::stopTrace();
            const int at = lastTracedCall(call);
            ASSERT_GT(at, 0) << where << ": the call is not made";

            c.make();
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
            const Kept before = keptOf(path);
            io::armFault(at, io::Fault::Error, EIO);
            const WriteOutcome failed = c.run();
            EXPECT_FALSE(failed) << where;
            EXPECT_TRUE(io::faultHit()) << where;
            io::disarm();
            EXPECT_EQ(said(failed),
                      "Il " + c.kind + ' ' + QDir::toNativeSeparators(path)
                          + " non può essere sostituito: non è stato possibile dare al nuovo file i permessi di "
                            "quello attuale: il disco ha segnalato un errore di scrittura. "
                          + c.kept)
                << where;
            expectUntouched(path, before, folder(), where);
        }
}

// A right that cannot be read grants nothing, and an owner or a group the
// disk refuses to root (a server that squashes root, a mount that keeps
// no owners) is not lost in silence: the change stops before the rename,
// the file as it was, and says why.
TEST_F(ArchiveRightsTest, RightsThatCannotBeReadOrKeptStopTheChange)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files away";
    const uid_t nobody = AsOtherUser::uid();
    const gid_t nogroup = AsOtherUser::gid();
    const QString unread = " non può essere sostituito: i permessi ";
    enum Refused { OldList, NewList, Owner, OwnerAndGroup };
    const struct {
        const char *what;
        Refused refused;
        QString reason;
    } cases[] = {
        {"the file's access list cannot be read", OldList,
         " non può essere sostituito: i suoi permessi non possono essere letti (il disco ha segnalato un errore di "
         "lettura), e il nuovo file non potrebbe mantenerli."},
        {"the new file's access list cannot be read", NewList,
         unread
             + "del nuovo file non possono essere letti (il disco ha segnalato un errore di lettura), e non si "
               "può sapere se sono quelli del file attuale."},
        {"the owner is refused", Owner,
         " non può essere sostituito: appartiene all'utente nobody e il nuovo file non può essere dato a "
         "quell'utente: il disco non lo consente, e il file passerebbe a questo utente."},
        {"the owner and the group are refused", OwnerAndGroup,
         " non può essere sostituito: appartiene al gruppo nogroup e il nuovo file non può essere dato a quel "
         "gruppo: il disco non lo consente, gli utenti di quel gruppo avrebbero i permessi di ogni altro utente "
         "invece di quelli del gruppo. Chiedere all'amministratore del sistema di consentire su questo disco il cambio "
         "di gruppo dei file e riprovare."},
    };
    for (const Change &change : changes())
        for (const auto &c : cases) {
            const std::string where = std::string(change.what) + ", " + c.what;
            const QString path = programFile(change.file);
            const QByteArray name = QFile::encodeName(path);
            auto prepare = [&] {
                emptyFolder();
                change.make();
                ASSERT_EQ(::chown(name.constData(), nobody, nogroup), 0);
                ASSERT_EQ(::chmod(name.constData(), 0660), 0);
            };
            prepare();
            io::startTrace();
            ASSERT_TRUE(change.run()) << where;
            io::stopTrace();
            const int fchown = lastTracedCall(io::Call::Fchown);
            ASSERT_GT(fchown, 0) << where;

            prepare();
            const Kept before = keptOf(path);
            const QByteArray file = "/" + QFile::encodeName(change.file);
            switch (c.refused) {
            case OldList:
                io::failAccessLists(EIO, [&file](const QByteArray &p) { return p.endsWith(file); });
                break;
            case NewList:
                io::failAccessLists(EIO, [](const QByteArray &p) { return p.contains(".zp-tmp."); });
                break;
            case Owner:
                io::armFault(fchown, io::Fault::Error, EPERM);
                break;
            case OwnerAndGroup:
                io::armFaults(fchown, fchown + 1, EPERM);
                break;
            }
            const WriteOutcome failed = change.run();
            EXPECT_FALSE(failed) << where;
            io::disarm();
            EXPECT_EQ(said(failed),
                      "Il " + change.kind + ' ' + QDir::toNativeSeparators(path) + c.reason + ' ' + change.kept)
                << where;
            expectUntouched(path, before, folder(), where);
        }
}

// Another user of a folder open to all (no sticky bit) replaces the file:
// the new one is that user's, so it keeps the group, the mode and the
// access list, and goes in only where the owner keeps what it could do
// and the group's rights stay the group's.
TEST_F(ArchiveRightsTest, RightsOfTheReplacedFileAreKeptOrTheChangeStops)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to be another user and to give files away";
    if (!accessListsWork(dir.path()))
        GTEST_SKIP() << "setfacl and getfacl, and a disk that keeps access lists, are needed";
    // The other user, as root becomes it, keeps root's supplementary
    // groups: with the root group among them, it is a member of a group
    // that is not its own.
    std::vector<gid_t> groups(size_t(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
    const gid_t rootGroup = 0;
    ASSERT_EQ(::setgroups(1, &rootGroup), 0);
    const auto restore = qScopeGuard([&groups] { ::setgroups(groups.size(), groups.data()); });
    const uid_t nobody = AsOtherUser::uid();
    const gid_t nogroup = AsOtherUser::gid();
    const uid_t daemon = AsOtherUser::thirdUid();
    if (daemon == uid_t(-1))
        GTEST_SKIP() << "needs a third user";
    const gid_t daemonGroup = 1; // daemon's own, which the other user is not in
    const QString otherWrites = "u:" + QString::number(nobody) + ":rw";
    const QString thirdWrites = "u:" + QString::number(daemon) + ":rw";
    // Why the change stops: the owner, daemon, would lose `what`; the group
    // daemon would lose its rights. The folder's list is its default one,
    // which every new file there is given.
    // Asked of daemon where daemon's own change would go through; of the
    // administrator where it would not either (a group daemon is not in
    // could not be kept).
    auto ownerLoses = [](const QString &what, bool byDaemon = true) {
        return " non può essere sostituito: il nuovo file apparterrebbe a questo utente e l'utente daemon, a cui "
               "appartiene ora, non potrebbe più "
            + what + ". "
            + (byDaemon ? QStringLiteral("Chiedere all'utente daemon, o all'amministratore del sistema, di")
                        : QStringLiteral("Chiedere all'amministratore del sistema (l'utente root) di"))
            + " eseguire questa modifica con Zelvano Pro.";
    };
    const QString groupLoses =
        " non può essere sostituito: appartiene al gruppo daemon, di cui questo utente non fa parte, e il nuovo file "
        "non potrebbe appartenervi: gli utenti di quel gruppo avrebbero i permessi di ogni altro utente invece di "
        "quelli del gruppo. Chiedere all'amministratore del sistema (l'utente root) di dare al file un gruppo di cui "
        "facciano parte, oltre a questo utente, tutti e soltanto gli utenti del gruppo daemon, oppure di aggiungere "
        "questo utente al gruppo daemon, e riprovare.";
    const struct {
        const char *what;
        bool byOther; // made by the other user, else by root
        uid_t owner;
        gid_t group;
        mode_t mode;
        QString list;       // the access list's entries added, if any
        QString folderList; // the folder's default list, if any
        uid_t newOwner;     // the owner and group of the new file when the change is made
        gid_t newGroup;
        QString reason; // why it stops; empty: it is made
    } cases[] = {
        {"a member of the group, the group may write", true, 0, 0, 0660, {}, {}, nobody, 0, {}},
        // The group gives no more than everyone has: the other user's own will do.
        {"open to every user", true, daemon, daemonGroup, 0666, {}, {}, nobody, nogroup, {}},
        {"the list lets the other user write", true, 0, 0, 0644, otherWrites, {}, nobody, 0, {}},
        {"the owner would lose it", true, daemon, 0, 0660, {}, {}, 0, 0, ownerLoses("leggerlo né modificarlo", false)},
        {"the owner would lose writing", true, daemon, 0, 0644, otherWrites, {}, 0, 0, ownerLoses("modificarlo")},
        {"a group of rights of its own", true, 0, daemonGroup, 0664, otherWrites, {}, 0, 0, groupLoses},
        // Its own file, of a group it is not in: asked for what lets the
        // group be kept, never to open the file to every user.
        {"its own, a group it is not in",
         true,
         nobody,
         daemonGroup,
         0640,
         {},
         {},
         0,
         0,
         " non può essere sostituito: appartiene al gruppo daemon, di cui questo utente non fa parte, e il nuovo "
         "file non potrebbe appartenervi: gli utenti di quel gruppo avrebbero i permessi di ogni altro utente invece "
         "di quelli del gruppo. Dare al file un gruppo di cui facciano parte, oltre a questo utente, tutti e soltanto "
         "gli utenti del gruppo daemon, oppure chiedere all'amministratore del sistema di aggiungere questo utente al "
         "gruppo daemon, e riprovare."},
        {"by root, another user's with a list", false, nobody, nogroup, 0660, thirdWrites, {}, nobody, nogroup, {}},
        {"by root, no list, a folder's list", false, nobody, nogroup, 0660, {}, thirdWrites, nobody, nogroup, {}},
    };
    const QByteArray folderName = QFile::encodeName(dir.path());
    for (const Change &change : changes())
        for (const auto &c : cases) {
            const std::string where = std::string(change.what) + ", " + c.what;
            const QString path = programFile(change.file);
            const QByteArray name = QFile::encodeName(path);
            emptyFolder();
            aclTool(QStringLiteral("setfacl"), {QStringLiteral("-b"), dir.path()});
            ASSERT_EQ(::chmod(folderName.constData(), 0777), 0);
            change.make();
            ASSERT_EQ(::chown(name.constData(), c.owner, c.group), 0) << where;
            ASSERT_EQ(::chmod(name.constData(), c.mode), 0) << where;
            if (!c.list.isEmpty()) {
                ASSERT_TRUE(addAccessList(path, c.list)) << where;
            }
            if (!c.folderList.isEmpty()) {
                ASSERT_TRUE(addDefaultAccessList(dir.path(), c.folderList)) << where;
            }
            const Kept before = keptOf(path);
            const QString list = accessListOf(path);
            WriteOutcome done;
            QString told;
            {
                std::unique_ptr<AsOtherUser> other;
                if (c.byOther) {
                    other = std::make_unique<AsOtherUser>();
                    if (!other->active())
                        GTEST_SKIP() << "needs root to be another user";
                }
                done = change.run();
                told = said(done); // as that user is told
            }
            if (!c.reason.isEmpty()) {
                EXPECT_FALSE(done) << where;
                EXPECT_EQ(told,
                          "Il " + change.kind + ' ' + QDir::toNativeSeparators(path) + c.reason + ' ' + change.kept)
                    << where;
                expectUntouched(path, before, folder(), where);
                continue;
            }
            EXPECT_TRUE(done) << where << ": " << told.toStdString();
            EXPECT_EQ(outcome(change), change.after) << where;
            const Kept now = keptOf(path);
            EXPECT_EQ(now.st.st_uid, c.newOwner) << where;
            EXPECT_EQ(now.st.st_gid, c.newGroup) << where;
            EXPECT_EQ(now.st.st_mode, before.st.st_mode) << where;
            // The list whole, the mode's entries among them.
            EXPECT_EQ(accessListOf(path), list) << where;
            EXPECT_EQ(folder(), QStringList{change.file}) << where;
        }
}

} // namespace
} // namespace zp
