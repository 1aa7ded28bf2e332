// The print module runs its code as whoever prints, the superuser too: it is
// loaded only when no user but its owner, the superuser or the one printing,
// could have put it there or changed it; otherwise the print stops with a
// sentence that names the file.
#include "platform/fileproblem.h"
#include "platform/printsink.h"
#include "platform/widgets/qtprintsink.h"
#include "support/otheruser.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zp;

namespace {

// Each case puts something at path(), tries to load it through refusal() and compares the sentence
// that comes back.
class PrintModuleTest : public ZpTest
{
protected:
    QString path() const { return programFile(QStringLiteral("zp_print.so")); }
    // chmod and chown take the file name as the system's bytes, not as a QString.
    QByteArray name() const { return QFile::encodeName(path()); }

    // A copy of the build's module in the test's folder, with that mode and owner.
    void putModule(mode_t mode, uid_t owner = 0) const
    {
        // QFile::copy does not overwrite, so the name must be free: the loop below clears it after
        // each case.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZP_PRINT_MODULE), path()));
        // The copy brings along the permissions of the build's file, so the mode is set outright;
        // chmod is not subject to the umask.
        ASSERT_EQ(::chmod(name().constData(), mode), 0);
        // A group of -1 leaves the group as it is. Giving the file to another owner needs root,
        // hence the skip in the test.
        ASSERT_EQ(::chown(name().constData(), owner, gid_t(-1)), 0);
    }

    // The sentence the print stops with, empty when the module loaded.
    QString refusal() const
    {
        try {
            void *module = loadPrintModule(path());
            // A handle alone would not show that the right library was loaded, so an entry point
            // is looked up in it too.
            EXPECT_TRUE(module && ::dlsym(module, "zpOpenPdfPrinter"));
            return QString();
        } catch (const PrintError &e) {
            return e.reason();
        }
    }
};

const QString kOthersMayChange = QStringLiteral(
    " non viene caricato: i suoi permessi consentono anche ad altri utenti di modificarlo. Toglierne il permesso di "
    "scrittura al gruppo e agli altri utenti (chmod go-w) e riprovare.");
const QString kAnotherUsers = QStringLiteral(
    " non viene caricato: appartiene a un altro utente. Zelvano Pro carica soltanto un modulo di stampa "
    "dell'amministratore (root) o dell'utente che lo usa: chiedere all'amministratore di installarlo di nuovo e "
    "riprovare.");

TEST_F(PrintModuleTest, OnlyAModuleNoOneElseCouldHaveChangedIsLoaded)
{
    // Without root neither the change of owner nor the change of user would work, so the test is
    // skipped rather than failed.
    if (::geteuid() != 0 || AsOtherUser::uid() == uid_t(-1))
        GTEST_SKIP() << "needs root, to give the module to another user";
    const uid_t other = AsOtherUser::uid();
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    const QString module = QStringLiteral("Il modulo di stampa ") + QDir::toNativeSeparators(path());
    const QString othersMayChange = module + kOthersMayChange;
    const QString anotherUsers = module + kAnotherUsers;
    // The same file can pass or fail depending on who prints: mode 0755 owned by the other user
    // loads for that user but is refused to root. 0775 and 0757 each add one write bit, for the
    // group and for everyone else, and either is enough for a refusal, even when the owner is
    // acceptable. The link is refused although it leads to the build's own module.
    const struct {
        const char *what;
        std::function<void()> make;
        bool asOtherUser;
        QString said; // empty: loaded
    } cases[] = {
        {"the superuser's, writable by its owner only", [&] { putModule(0755); }, false, {}},
        {"the superuser's, for another user printing", [&] { putModule(0755); }, true, {}},
        {"the printing user's own", [&] { putModule(0755, other); }, true, {}},
        {"writable by the group", [&] { putModule(0775); }, false, othersMayChange},
        {"writable by every user", [&] { putModule(0757); }, false, othersMayChange},
        {"the superuser's, writable by the group, for another user", [&] { putModule(0775); }, true, othersMayChange},
        {"another user's", [&] { putModule(0755, other); }, false, anotherUsers},
        {"another user's, readable by its owner only", [&] { putModule(0700, other); }, false, anotherUsers},
        {"the printing user's own, writable by the group", [&] { putModule(0775, other); }, true, othersMayChange},
        {"a link to the build's module", [&] { ASSERT_TRUE(QFile::link(QStringLiteral(ZP_PRINT_MODULE), path())); },
         false, module + QStringLiteral(" è un collegamento, non un file: eliminarlo e riprovare.")},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(path())); }, false,
         QStringLiteral("Al posto del modulo di stampa ") + QDir::toNativeSeparators(path())
             + QStringLiteral(" c'è una cartella: eliminarla o rinominarla e riprovare.")},
    };
    for (const auto &c : cases) {
        // Runs as root, before any change of user, because putModule has to chown.
        c.make();
        QString said;
        {
            // Lives only in this block, so the other user's identity ends before the comparison
            // and the clean-up; said is declared outside to survive it.
            std::unique_ptr<AsOtherUser> as;
            if (c.asOtherUser) {
                as = std::make_unique<AsOtherUser>();
                // If the change of user did not take, the load would run as root and the case
                // would prove nothing.
                ASSERT_TRUE(as->active()) << c.what;
            }
            said = refusal();
        }
        EXPECT_EQ(said, c.said) << c.what;
        // One of these two calls fails in each case and its result is ignored: rmdir takes away
        // the folder, remove the file or the link itself, never the link's target.
        QDir().rmdir(path());
        QFile::remove(path());
    }
}

} // namespace
