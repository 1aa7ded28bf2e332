// The password store in a folder every user of the program shares: what
// another user put in its place is neither read, nor written through, nor
// replaced, and the reason names the store.
#include "password/passwordstore.h"
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "support/otheruser.h"
#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zp;

namespace {

using PasswordStoreTest = ZpTest;

// Each case plants something at the store's path, then one read and one write go through the
// store's own functions. The refusal text, the inode and size at the path, and the file in
// "altrove" are then compared with what they should be. The cases share one path and one folder,
// so their order matters: the link case comes first because it creates the file in "altrove" that
// every later round reads back.
TEST_F(PasswordStoreTest, StoreThatCannotBeUsedIsNeitherReadNorReplaced)
{
    const QString store = passwordStorePath();
    // The system calls below take the path as bytes, so it is encoded once here.
    const QByteArray name = QFile::encodeName(store);
    const QString elsewhere = dir.filePath(QStringLiteral("altrove/unins000.dll"));
    const QByteArray valid = "[Uninstall]\r\nSettings=" + storedFormOf(QStringLiteral("segreta")).toLatin1() + "\r\n";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("altrove")));
    const QString it = QStringLiteral("Il file delle password ") + QDir::toNativeSeparators(store);
    const struct {
        const char *what;
        std::function<void()> plant;
        QString said; // after the name, or the whole text when it starts with "Il"
    } cases[] = {
        {"a link to another store",
         [&] {
             QFile f(elsewhere);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(valid);
             f.close();
             ASSERT_TRUE(QFile::link(elsewhere, store));
         },
         QStringLiteral(" è un collegamento, non un file: eliminarlo e riprovare.")},
        {"marked read-only",
         [&] {
             writeProgramFile(QStringLiteral("unins000.dll"), valid);
             ::chmod(name.constData(), 0444);
         },
         QStringLiteral(" non può essere modificato: è contrassegnato di sola lettura, e il contrassegno vale per "
                        "ogni utente. Togliere il contrassegno di sola lettura, ridando la scrittura a questo utente, "
                        "e riprovare.")},
        // Root is stopped by the mark as every user is: the mark is the reason.
        {"marked read-only, another user's",
         [&] {
             writeProgramFile(QStringLiteral("unins000.dll"), valid);
             ::chmod(name.constData(), 0444);
             // Only a privileged user can give a file away. The result is dropped because the loop
             // looks at the owner instead, and gid_t(-1) leaves the group as it is.
             [[maybe_unused]] const int given = ::chown(name.constData(), AsOtherUser::uid(), gid_t(-1));
         },
         QStringLiteral(" non può essere modificato: è contrassegnato di sola lettura, e il contrassegno vale per "
                        "ogni utente. Chiedere all'utente nobody, a cui appartiene, di togliere il contrassegno di "
                        "sola lettura, ridando la scrittura a sé soltanto, e riprovare.")},
        {"a gigabyte of zeros after a valid store",
         [&] {
             writeProgramFile(QStringLiteral("unins000.dll"), valid);
             // Growing the file by truncate writes no data, so the case is quick to set up. 1 <<
             // 30 is the 1073741824 bytes the message quotes.
             ASSERT_EQ(::truncate(name.constData(), off_t(1) << 30), 0);
         },
         QStringLiteral(" misura 1073741824 byte, molto più dei %1 byte che Zelvano Pro vi scrive al massimo: non "
                        "viene letto. Eliminarlo o sostituirlo con una copia di sicurezza e riprovare.")
             .arg(kLargestProfileFile)},
    };
    for (const auto &c : cases) {
        c.plant();
        // Labels steer the loop: this ending and the "marked" beginning below select the checks,
        // so rewording a label changes what is tested.
        if (QByteArray(c.what).endsWith("another user's") && ownerOf(store) == ::geteuid()) {
            QFile::remove(store);
            continue; // needs root to give the file away
        }
        const bool readOnly = QByteArray(c.what).startsWith("marked");
        // lstat looks at the link itself, not its target, so a link replaced by a plain file would
        // show as another inode.
        struct stat before { };
        ::lstat(name.constData(), &before);
        QElapsedTimer took;
        took.start();
        std::optional<FileFailure> unread;
        const QString read = readStoredPassword(&unread);
        const QString readProblem = unread ? describe(*unread) : QString();
        const WriteOutcome written = writeStoredPassword(storedFormOf(QStringLiteral("nuova")));
        EXPECT_FALSE(written);
        // The time covers the read and the write together, so going through the whole gigabyte in
        // either would count against it.
        EXPECT_LT(took.elapsed(), 2000) << c.what;
        if (readOnly) {
            // Read as ever; only the change is refused.
            EXPECT_TRUE(passwordMatches(QStringLiteral("segreta"), read)) << c.what;
        } else {
            EXPECT_EQ(read, QString()) << c.what;
            EXPECT_EQ(readProblem, it + c.said) << c.what;
        }
        EXPECT_EQ(written.failure() ? describe(*written.failure()) : QString(), it + c.said) << c.what;
        struct stat after { };
        ::lstat(name.constData(), &after);
        // A new file renamed over the store would change the inode; a write in place would keep
        // it, which is why the size is compared too: "nuova" is two characters shorter than
        // "segreta".
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what << ": replaced";
        EXPECT_EQ(after.st_size, before.st_size) << c.what;
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), valid) << c.what;
        // Removing a link leaves its target, so the file in "altrove" outlives the first round and
        // the path is free for the next plant.
        QFile::remove(store);
    }
}

} // namespace
