#include "password/passwordstore.h"

#include "password/scrambler.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "platform/text.h"

namespace zp {

QString passwordStorePath()
{
    return ProgramFolder::file(QStringLiteral("unins000.dll"));
}

QString readStoredPassword()
{
    return ProfileFile(passwordStorePath()).read(QStringLiteral("Uninstall"), QStringLiteral("Settings"));
}

bool writeStoredPassword(const QString &scrambled)
{
    return ProfileFile(passwordStorePath()).write(QStringLiteral("Uninstall"), QStringLiteral("Settings"), scrambled);
}

QString storedFormOf(const QString &password)
{
    const QString p = upperAnsi(trimBlanks(password));
    return scramblePassword(p, p);
}

bool passwordMatches(const QString &typed, const QString &stored)
{
    const QString t = upperAnsi(trimBlanks(typed));
    return !t.isEmpty() && unscramblePassword(t, stored) == t;
}

} // namespace zp
