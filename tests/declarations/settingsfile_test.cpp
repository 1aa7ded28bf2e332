// A settings file the program cannot use is said to the user once, naming
// it, however many keys a declaration window reads and writes; the window
// goes on with its defaults and the file is left as it is.
#include "declfixture.h"
#include "platform/profilefile.h"
#include "support/otheruser.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {
namespace {

using SettingsFileTest = DeclarationTest;

const QByteArray kStored = "[Nascita]\r\nAllegato=/doc/atto.pdf\r\n[Autocertificazioni]\r\nLuogo Stesura=Roma\r\n";

TEST_F(SettingsFileTest, FileThatCannotBeUsedIsSaidOnceOverTwoOpeningsAndClosings)
{
    const QString ini = programFile(QStringLiteral("ZelvanoPro.ini"));
    const QString elsewhere = dir.filePath(QStringLiteral("altrove.ini"));
    const struct {
        const char *what;
        std::function<void()> plant;
        QString placeShown; // what the place of writing opens with
        QString reason;
    } cases[] = {
        {"link",
         [&] {
             QFile f(elsewhere);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(kStored);
             f.close();
             ASSERT_TRUE(QFile::link(elsewhere, ini));
         },
         QString(), QStringLiteral(" è un collegamento, non un file: eliminarlo e riprovare.")},
        {"over 1 MiB",
         [&] { writeProgramFile(QStringLiteral("ZelvanoPro.ini"), kStored + QByteArray(kLargestProfileFile, ';')); },
         QString(), QStringLiteral(" byte che Zelvano Pro vi scrive al massimo: non viene letto.")},
        // Readable but not to be replaced: only the closings meet the problem.
        {"another user's read-only file",
         [&] {
             writeProgramFile(QStringLiteral("ZelvanoPro.ini"), kStored);
             const QByteArray name = QFile::encodeName(ini);
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown(name.constData(), AsOtherUser::uid(), gid_t(-1)), 0);
             }
             ASSERT_EQ(::chmod(name.constData(), 0444), 0);
         },
         QStringLiteral("Roma"), QStringLiteral(" non può essere modificato: ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        forgetToldSettingsProblems();
        fake.messages.clear();
        c.plant();
        struct stat planted { };
        ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &planted), 0);
        const QByteArray bytes = readProgramFile(QStringLiteral("ZelvanoPro.ini"));

        for (int round = 0; round < 2; ++round) {
            DeclarationWindow *w = open(QStringLiteral("frmNascita"));
            ASSERT_TRUE(w);
            EXPECT_EQ(w->text(QStringLiteral("txtQua")), c.placeShown);
            w->setText(QStringLiteral("txtQua"), QStringLiteral("Milano"));
            closeWindow(w);
        }

        ASSERT_EQ(fake.messages.size(), 1);
        const RecordedMessage &m = fake.messages.first();
        EXPECT_EQ(m.title, QStringLiteral("Zelvano Pro - File delle impostazioni"));
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        EXPECT_TRUE(m.text.contains(QStringLiteral("Il file delle impostazioni ") + QDir::toNativeSeparators(ini)))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(c.reason)) << m.text.toStdString();

        // Neither replaced nor written through.
        struct stat now { };
        ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &now), 0);
        EXPECT_EQ(now.st_ino, planted.st_ino);
        EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), bytes);

        QFile::remove(ini);
        QFile::remove(elsewhere);
    }
}

// Once is per problem, not per run: a problem met later is said too, and
// the file put right is used again without a word.
TEST_F(SettingsFileTest, AnotherProblemLaterIsSaidAndARepairedFileIsUsedSilently)
{
    const QString ini = programFile(QStringLiteral("ZelvanoPro.ini"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("altrove.ini")), ini));
    closeWindow(open(QStringLiteral("frmNascita")));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.lastText().contains(QStringLiteral(" è un collegamento")));

    QFile::remove(ini);
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0666), 0);
    closeWindow(open(QStringLiteral("frmNascita")));
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_TRUE(fake.lastText().contains(QStringLiteral("c'è un file speciale")));

    QFile::remove(ini);
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    ASSERT_TRUE(w);
    w->setText(QStringLiteral("txtQua"), QStringLiteral("Lodi"));
    closeWindow(w);
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
              QStringLiteral("Lodi"));
    EXPECT_EQ(fake.messages.size(), 2);
}

} // namespace
} // namespace zp
