#include "password/passwordstore.h"

#include "password/scrambler.h"
#include "platform/asidename.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "platform/text.h"

#include <QFile>

#include <sys/stat.h>

namespace zp {
namespace {

ProfileFile store()
{
    return ProfileFile(passwordStorePath(), QStringLiteral("file delle password"));
}

} // namespace

QString passwordStorePath()
{
    return ProgramFolder::file(QStringLiteral("unins000.dll"));
}

QString readStoredPassword(std::optional<FileFailure> *unread)
{
    std::optional<FileFailure> failure;
    const QString value = store().read(QStringLiteral("Uninstall"), QStringLiteral("Settings"), &failure);
    if (unread)
        *unread = failure;
    return value;
}

WriteOutcome writeStoredPassword(const QString &scrambled)
{
    return store().write(QStringLiteral("Uninstall"), QStringLiteral("Settings"), scrambled);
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

StoreSetup setUpStore(QString *keptAs)
{
    const QString path = passwordStorePath();
    struct stat st { };
    const bool there = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    // The login's own test: a store it would refuse is no store.
    if (there && !trimBlanks(readStoredPassword()).isEmpty())
        return StoreSetup::Kept;
    if (there) {
        const QString aside = asideName(path, QStringLiteral("danneggiato"));
        if (!io::rename(QFile::encodeName(path), QFile::encodeName(aside)))
            return StoreSetup::Failed;
        if (keptAs)
            *keptAs = aside;
    }
    if (!writeStoredPassword(storedFormOf(QString::fromLatin1(kDefaultPassword))))
        return StoreSetup::Failed;
    return there ? StoreSetup::Repaired : StoreSetup::Made;
}

} // namespace zp
