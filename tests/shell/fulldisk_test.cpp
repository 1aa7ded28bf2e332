// Writes that run out of room, or meet an I/O error or the death of their
// process at any step, leave the settings file and the password store whole,
// and say so.
#include "password/passwordstore.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "shell/passwordchange.h"
#include "support/child.h"
#include "support/defaultstore.h"
#include "support/filesizelimit.h"
#include "support/iotrace.h"
#include "support/otheruser.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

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
    // The user is told, naming the file, where the value used to be lost in silence.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - File delle impostazioni"));
    EXPECT_TRUE(fake.lastText().contains(QDir::toNativeSeparators(programFile(QStringLiteral("ZelvanoPro.ini")))
                                         + QStringLiteral(" non può essere scritto: %1.").arg(reasonOf(EFBIG))))
        << fake.lastText().toStdString();
    // Nothing is left behind beside it either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ZelvanoPro.ini")});
    // With room again the same write goes through.
    EXPECT_TRUE(
        writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Milano")));
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
              QStringLiteral("Milano"));
    EXPECT_EQ(fake.messages.size(), 1);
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
        std::function<WriteOutcome()> write;
    };
    const Target targets[] = {
        {QStringLiteral("ZelvanoPro.ini"),
         [] {
             return ProfileFile(settingsPath())
                 .write(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), "Milano");
         }},
        {QStringLiteral("unins000.dll"), [] { return writeStoredPassword(storedFormOf(QStringLiteral("nuova"))); }},
    };
    const QByteArray before = "[Autocertificazioni]\r\nLuogo Stesura=Roma\r\n[Uninstall]\r\nSettings=vecchia\r\n";
    for (const Target &target : targets) {
        writeProgramFile(target.name, before);
        ASSERT_TRUE(target.write());
        const QByteArray after = readProgramFile(target.name);
        ASSERT_NE(after, before);
        for (const FileFault &fault : kEveryFileFault)
            for (int n = 1;; ++n) {
                ASSERT_LT(n, 100);
                const std::string where =
                    target.name.toStdString() + ", " + fault.what + " at call " + std::to_string(n);
                writeProgramFile(target.name, before);
                // A mode of its own, which every outcome keeps.
                ASSERT_EQ(::chmod(QFile::encodeName(programFile(target.name)).constData(), 0640), 0);
                io::armFault(n, fault.kind, fault.error);
                const WriteOutcome reported = target.write();
                const bool hit = io::faultHit();
                io::disarm();
                EXPECT_EQ(modeOf(programFile(target.name)), 0640u) << where;
                const QByteArray now = readProgramFile(target.name);
                // Reported done exactly when the new file is in place; a
                // failure after that is its folder's sync, and says so.
                EXPECT_EQ(now, reported ? after : before) << where;
                // A failure says why, naming the file: the caller tells the user.
                if (!reported) {
                    ASSERT_TRUE(reported.failure()) << where;
                    EXPECT_TRUE(describe(*reported.failure()).contains(programFile(target.name))) << where;
                }
                if (!hit) {
                    EXPECT_TRUE(reported.synced()) << where;
                } else if (fault.kind != io::Fault::ShortWrite) {
                    EXPECT_FALSE(reported.synced()) << where;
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

// Once the new store has taken the old one's place, the new password is the
// one in force, and the window says so even when the folder's sync failed.
TEST_F(FullDiskTest, PasswordChangeWhoseFolderSyncFailsSaysTheNewPasswordIsInForce)
{
    installDefaultStore();
    // Where the last sync (the folder's) of a store write falls.
    io::startTrace();
    ASSERT_TRUE(writeStoredPassword(storedFormOf(QString::fromLatin1(kDefaultPassword))));
    io::stopTrace();
    int lastSync = lastTracedCall(io::Call::Fsync);
    ASSERT_GT(lastSync, 0);

    auto *w = qobject_cast<PasswordChangeWindow *>(WindowRegistry::show(windowname::passwordChange()));
    ASSERT_TRUE(w);
    child<QLineEdit>(w, "txtOldPW")->setText(QString::fromLatin1(kDefaultPassword));
    child<QLineEdit>(w, "txtNewPW")->setText(QStringLiteral("unapasswordnuova"));
    child<QLineEdit>(w, "txtConfirmNew")->setText(QStringLiteral("unapasswordnuova"));
    io::armFault(lastSync, io::Fault::Error, EIO);
    QTest::mouseClick(child(w, "cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(io::faultHit());
    io::disarm();
    settle();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Modifica completata"));
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Password aggiornata: la nuova password è già in vigore, ma il sistema non ha confermato "
                             "che la modifica sia registrata sul disco. In caso di interruzione di corrente potrebbe "
                             "tornare valida la password precedente."));
    EXPECT_TRUE(passwordMatches(QStringLiteral("unapasswordnuova"), readStoredPassword()));
    EXPECT_FALSE(passwordMatches(QString::fromLatin1(kDefaultPassword), readStoredPassword()));
}

// A file that replaces another keeps its mode; a settings file the program
// makes is open to the users of the folder (here its owner alone) whatever
// the umask.
TEST_F(FullDiskTest, SettingsAndStoreKeepTheRightsOfTheFileTheyReplace)
{
    const mode_t old = ::umask(077);
    ASSERT_TRUE(writeSetting(QStringLiteral("Prove"), QStringLiteral("Chiave"), QStringLiteral("uno")));
    EXPECT_EQ(modeOf(settingsPath()), 0600u) << "made by the program";
    for (const mode_t mode : {0660u, 0604u}) {
        ASSERT_EQ(::chmod(QFile::encodeName(settingsPath()).constData(), mode), 0);
        ASSERT_TRUE(writeSetting(QStringLiteral("Prove"), QStringLiteral("Chiave"), QString::number(mode)));
        EXPECT_EQ(modeOf(settingsPath()), mode);
    }
    installDefaultStore();
    ASSERT_EQ(::chmod(QFile::encodeName(passwordStorePath()).constData(), 0664), 0);
    const uid_t other = AsOtherUser::uid();
    const bool chowned = ::chown(QFile::encodeName(passwordStorePath()).constData(), other, gid_t(-1)) == 0;
    ASSERT_TRUE(writeStoredPassword(storedFormOf(QStringLiteral("altrapassword"))));
    EXPECT_EQ(modeOf(passwordStorePath()), 0664u);
    if (chowned) {
        EXPECT_EQ(ownerOf(passwordStorePath()), other);
    }
    ::umask(old);
}

// A pipe, a folder or another user's unreadable file in place of the
// settings or the password store: nothing waits on it, nothing replaces it,
// and the message names it.
TEST_F(FullDiskTest, SettingsOrStoreThatIsNoReadableFileIsRefusedWithoutWaiting)
{
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    const QString pipe =
        QStringLiteral(" c'è un file speciale (una pipe o un dispositivo), non un file: eliminarlo o rinominarlo e "
                       "riprovare.");
    const struct {
        const char *what;
        QString name;
        QString kind;
        std::function<void(const QString &)> plant;
        QString reason;
        bool otherUser;
        // A write asks for all it needs, where that differs from a read.
        QString writeReason = QString();
    } cases[] = {
        {"settings pipe", QStringLiteral("ZelvanoPro.ini"), QStringLiteral("Al posto del file delle impostazioni "),
         [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0666); }, pipe, false},
        {"store pipe", QStringLiteral("unins000.dll"), QStringLiteral("Al posto del file delle password "),
         [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0666); }, pipe, false},
        {"store folder", QStringLiteral("unins000.dll"), QStringLiteral("Al posto del file delle password "),
         [](const QString &p) { QDir().mkdir(p); },
         QStringLiteral(" c'è una cartella: eliminarla o rinominarla e riprovare."), false},
        {"another user's store", QStringLiteral("unins000.dll"), QStringLiteral("Il file delle password "),
         [](const QString &p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write("[Uninstall]\r\nSettings=x\r\n");
             f.close();
             ::chmod(QFile::encodeName(p).constData(), 0600);
         },
         QStringLiteral(" non può essere letto: appartiene all'utente root, che non ne consente la lettura. Chiedere "
                        "all'amministratore del sistema (l'utente root) di consentirne la lettura a questo utente e "
                        "riprovare."),
         true,
         QStringLiteral(" non può essere modificato: appartiene all'utente root, che non ne consente la scrittura. "
                        "Chiedere all'amministratore del sistema (l'utente root) di consentirne la lettura e la "
                        "modifica a questo utente e riprovare.")},
    };
    for (const auto &c : cases) {
        const QString path = programFile(c.name);
        c.plant(path);
        std::unique_ptr<AsOtherUser> other;
        if (c.otherUser) {
            other = std::make_unique<AsOtherUser>();
            if (!other->active())
                continue;
        }
        const QString problem = c.kind + QDir::toNativeSeparators(path) + c.reason;
        const ProfileFile file(path,
                               c.name == QLatin1String("ZelvanoPro.ini") ? QStringLiteral("file delle impostazioni")
                                                                         : QStringLiteral("file delle password"));
        std::optional<FileFailure> unread;
        EXPECT_EQ(file.read(QStringLiteral("Uninstall"), QStringLiteral("Settings"), &unread), QString()) << c.what;
        ASSERT_TRUE(unread) << c.what;
        EXPECT_EQ(describe(*unread), problem) << c.what;
        const WriteOutcome written =
            ProfileFile(file).write(QStringLiteral("Prove"), QStringLiteral("Chiave"), QStringLiteral("x"));
        EXPECT_FALSE(written) << c.what;
        ASSERT_TRUE(written.failure()) << c.what;
        EXPECT_EQ(describe(*written.failure()),
                  c.writeReason.isEmpty() ? problem : c.kind + QDir::toNativeSeparators(path) + c.writeReason)
            << c.what;
        if (c.name == QLatin1String("unins000.dll")) {
            // The login ends at once, naming the store.
            fake.messages.clear();
            fake.quitCalls = 0;
            EXPECT_EQ(WindowRegistry::show(windowname::login()), nullptr) << c.what;
            ASSERT_EQ(fake.messages.size(), 1) << c.what;
            EXPECT_EQ(fake.lastTitle(), QStringLiteral("Programma non installato correttamente"));
            EXPECT_EQ(fake.lastText(), problem + QStringLiteral("\r\n\r\nIl programma verrà ora terminato."));
            EXPECT_EQ(fake.quitCalls, 1);
        }
        other.reset();
        if (!c.otherUser) {
            EXPECT_FALSE(QFileInfo(path).isFile()) << c.what << ": left as it was";
        }
        QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    }
}

// Building again repairs a store the login cannot read, keeping the damaged
// file beside it; a valid store, with a changed password, stays.
TEST_F(FullDiskTest, RebuildReplacesADamagedStoreAndKeepsAValidOne)
{
    const QString store = passwordStorePath();
    const QString kept = store + QStringLiteral(".danneggiato");
    EXPECT_EQ(setUpStore(), StoreSetup::Made);
    EXPECT_TRUE(passwordMatches(QString::fromLatin1(kDefaultPassword), readStoredPassword()));
    ASSERT_TRUE(writeStoredPassword(storedFormOf(QStringLiteral("cambiata123"))));
    const QByteArray changed = readProgramFile(QStringLiteral("unins000.dll"));
    EXPECT_EQ(setUpStore(), StoreSetup::Kept);
    EXPECT_EQ(readProgramFile(QStringLiteral("unins000.dll")), changed);

    const struct {
        const char *what;
        std::function<void()> damage;
    } cases[] = {
        {"blank", [&] { writeProgramFile(QStringLiteral("unins000.dll"), {}); }},
        {"garbage", [&] { writeProgramFile(QStringLiteral("unins000.dll"), "\x01\x02garbage\r\n[Altro]\r\nX=1"); }},
        {"blank password", [&] { writeProgramFile(QStringLiteral("unins000.dll"), "[Uninstall]\r\nSettings=  \r\n"); }},
        {"pipe", [&] { ::mkfifo(QFile::encodeName(store).constData(), 0666); }},
        // Never taken from another file, nor read whole when far too large.
        {"link to a valid store",
         [&] {
             writeProgramFile(QStringLiteral("altro.dll"), changed);
             QFile::link(programFile(QStringLiteral("altro.dll")), store);
         }},
        {"far larger than any store",
         [&] { writeProgramFile(QStringLiteral("unins000.dll"), changed + QByteArray(kLargestProfileFile, '\n')); }},
    };
    for (const auto &c : cases) {
        QFile::remove(store);
        c.damage();
        const QByteArray damaged = QFileInfo(store).isFile() ? readProgramFile(QStringLiteral("unins000.dll")) : "";
        QString keptAs;
        EXPECT_EQ(setUpStore(&keptAs), StoreSetup::Repaired) << c.what;
        EXPECT_EQ(keptAs, kept) << c.what;
        EXPECT_TRUE(QFileInfo(kept).exists()) << c.what;
        if (QFileInfo(kept).isFile()) {
            EXPECT_EQ(readProgramFile(QStringLiteral("unins000.dll.danneggiato")), damaged) << c.what;
        }
        // The user is back in with the default password.
        EXPECT_TRUE(passwordMatches(QString::fromLatin1(kDefaultPassword), readStoredPassword())) << c.what;
        QFile::remove(kept);
    }
    // A second damaged store does not take the first one's name.
    writeProgramFile(QStringLiteral("unins000.dll.danneggiato"), "primo");
    writeProgramFile(QStringLiteral("unins000.dll"), {});
    QString keptAs;
    EXPECT_EQ(setUpStore(&keptAs), StoreSetup::Repaired);
    EXPECT_EQ(keptAs, kept + QStringLiteral("-2"));
    EXPECT_EQ(readProgramFile(QStringLiteral("unins000.dll.danneggiato")), "primo");
}
