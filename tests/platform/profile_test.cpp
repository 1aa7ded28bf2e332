/*
 * Checks the reading and writing of the settings file, an INI file of sections and keys, down to
 * its exact bytes. Most tests put a file in the test's program folder or let write create it, then
 * go through a new ProfileFile for each call, so that what is read back has come through the disk.
 * The last test uses writeSetting and readSetting, which take no path and trim the value, as
 * ProfileFile does not.
 */
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/testenv.h"

#include <QFile>

using namespace zp;

TEST(ProgramFolderRule, OneSeparatorBetweenFolderAndName)
{
    EXPECT_EQ(joinFolderFile(QStringLiteral("/opt/zp"), QStringLiteral("ZelvanoPro.ini")),
              QStringLiteral("/opt/zp/ZelvanoPro.ini"));
    EXPECT_EQ(joinFolderFile(QStringLiteral("/"), QStringLiteral("ZelvanoPro.ini")), QStringLiteral("/ZelvanoPro.ini"));
    // A backslash at the end of the folder counts as a separator too, whatever system the test
    // runs on.
    EXPECT_EQ(joinFolderFile(QStringLiteral("C:\\"), QStringLiteral("a.ini")), QStringLiteral("C:\\a.ini"));
}

class ProfileTest : public ZpTest
{
protected:
    QString path() const { return programFile(QStringLiteral("ZelvanoPro.ini")); }
    ProfileFile file() const { return ProfileFile(path()); }
};

TEST_F(ProfileTest, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(file().read(QStringLiteral("Nascita"), QStringLiteral("Allegato")), QString());
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[Nascita]\r\nAltro=1\r\n");
    // The section is there but not the key; the next check asks for a key that exists, but under
    // another section.
    EXPECT_EQ(file().read(QStringLiteral("Nascita"), QStringLiteral("Allegato")), QString());
    EXPECT_EQ(file().read(QStringLiteral("Figlio"), QStringLiteral("Altro")), QString());
}

TEST_F(ProfileTest, NamesMatchWithoutCaseValuesComeBackWhole)
{
    // Spaces around section and key names are dropped, but the value is all that follows the
    // equals sign: two spaces, Roma and one more.
    writeProgramFile(
        QStringLiteral("ZelvanoPro.ini"),
        "garbage line\r\n[ Autocertificazioni ]\r\n Luogo Stesura =  Roma \r\n[Uninstall]\r\nSettings= ab \r\n");
    EXPECT_EQ(file().read(QStringLiteral("autocertificazioni"), QStringLiteral("LUOGO STESURA")),
              QStringLiteral("  Roma "));
    EXPECT_EQ(file().read(QStringLiteral("Uninstall"), QStringLiteral("Settings")), QStringLiteral(" ab "));
    // Only the outer spaces of a name are ignored; the one inside it counts.
    EXPECT_EQ(file().read(QStringLiteral("Autocertificazioni"), QStringLiteral("LuogoStesura")), QString());
}

TEST_F(ProfileTest, WritesKeepEveryOtherLineByteForByte)
{
    const QByteArray before = "; comment\r\ngarbage\n[Nascita]\r\nAllegato=/a/b\r\n\r\n[Post-It]\r\nAppunto=x\r\n";
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), before);
    // Found despite the different case; the line keeps the file's own spelling, Allegato, and only
    // its value changes.
    ASSERT_TRUE(file().write(QStringLiteral("NASCITA"), QStringLiteral("allegato"), QStringLiteral("/c")));
    ASSERT_TRUE(file().write(QStringLiteral("Nascita"), QStringLiteral("Nuovo"), QStringLiteral("1")));
    ASSERT_TRUE(
        file().write(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Città")));
    const QByteArray after = readProgramFile(QStringLiteral("ZelvanoPro.ini"));
    // The new key goes after the last key of its section, before the blank line, and the new
    // section at the end of the file. The bare line feed after "garbage" stays, while added lines
    // end in CR LF, and à is stored as the single byte E0.
    EXPECT_EQ(after,
              QByteArray("; comment\r\ngarbage\n[Nascita]\r\nAllegato=/c\r\nNuovo=1\r\n\r\n[Post-It]\r\nAppunto=x\r\n"
                         "[Autocertificazioni]\r\nLuogo Stesura=Citt\xE0\r\n"));
    EXPECT_EQ(file().read(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
              QStringLiteral("Città"));
}

TEST_F(ProfileTest, ValueReadBackEqualsValueWritten)
{
    // Values likely to be damaged: outer spaces, a long one, one holding the format's own signs
    // (only the first equals sign divides key from value), and a euro sign, which Latin-1 lacks.
    for (const QString &v : {QStringLiteral(" lead and trail "), QString(300, QLatin1Char('x')),
                             QStringLiteral("a=b;c[d]"), QStringLiteral("àèìòù€")}) {
        ASSERT_TRUE(file().write(QStringLiteral("S"), QStringLiteral("K"), v));
        EXPECT_EQ(file().read(QStringLiteral("S"), QStringLiteral("K")), v);
    }
}

TEST_F(ProfileTest, LineBreakInValueAddsNoLines)
{
    ASSERT_TRUE(file().write(QStringLiteral("Post-It"), QStringLiteral("Appunto"),
                             QStringLiteral("uno\r\n[Uninstall]\nSettings=x")));
    // Each break becomes one space, CR LF counting as one; left in, it would have made [Uninstall]
    // a real section.
    EXPECT_EQ(file().read(QStringLiteral("Post-It"), QStringLiteral("Appunto")),
              QStringLiteral("uno [Uninstall] Settings=x"));
    EXPECT_EQ(file().read(QStringLiteral("Uninstall"), QStringLiteral("Settings")), QString());
    // One line for the section and one for the key.
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")).count('\n'), 2);
}

TEST_F(ProfileTest, FailedWriteLeavesOldFileWhole)
{
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[A]\r\nK=old\r\n");
    ProfileFile::setWritesFailForTesting(true);
    // EXPECT rather than ASSERT, so that a failure here still reaches the next line: the switch is
    // static and would make the writes of later tests fail.
    EXPECT_FALSE(file().write(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("new")));
    ProfileFile::setWritesFailForTesting(false);
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), QByteArray("[A]\r\nK=old\r\n"));
}

TEST_F(ProfileTest, SettingsAreWrittenTrimmed)
{
    ASSERT_TRUE(writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"),
                             QStringLiteral("  Roma  ")));
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
              QStringLiteral("Roma"));
}
