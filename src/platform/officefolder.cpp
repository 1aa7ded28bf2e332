/*
 * Finds where the office's files live and explains in Italian why they can't be used.
 * installationRoot() turns the program's own folder into a root, officeFolder() reads the
 * configuration file under that root to get a path, and officeFolderClosed() tests that path
 * against the rights of the running process. Failures come back as finished sentences for the
 * user, ending with the notice that the program closes; an empty string means no problem.
 */
#include "platform/officefolder.h"

#include "platform/accounts.h"
#include "platform/fileproblem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zp {
namespace {

const char kProgramDir[] = "/usr/lib/zelvano-pro";
const char kConfigFile[] = "/etc/zelvano-pro/cartella.conf";
const char kDefaultFolder[] = "/var/lib/zelvano-pro";

QString ends()
{
    return QStringLiteral("\r\n\r\nIl programma verrà ora terminato.");
}

// Whether this process has the group `gid` now: a user added to it since
// the session began has it only in the next one.
bool processHasGroup(gid_t gid)
{
    // Asked separately because getgroups() need not list the effective group.
    if (::getegid() == gid)
        return true;
    // A size of 0 only asks how many groups there are, so that the list can be sized.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    // A failed second call gives -1: the loop then doesn't run and the answer is no.
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<size_t>(i)] == gid)
            return true;
    return false;
}

} // namespace

std::optional<QString> installationRoot(const QString &programDir)
{
    // Drops a trailing slash and any "..", which would otherwise defeat the comparison of endings.
    const QString dir = QDir::cleanPath(programDir);
    const QString tail = QLatin1String(kProgramDir);
    if (!dir.endsWith(tail))
        return std::nullopt;
    QString root = dir.left(dir.size() - tail.size());
    // What is left must be empty or absolute: "x/usr/lib/zelvano-pro" leaves "x" and is refused.
    if (!root.isEmpty() && !root.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return root == QLatin1String("/") ? QString() : root;
}

QString officeConfigFile(const QString &root)
{
    return root + QLatin1String(kConfigFile);
}

OfficeFolder officeFolder(const QString &root)
{
    const QString config = officeConfigFile(root);
    QFile file(config);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file is the normal case and means the default folder; one that is there but
        // can't be opened is reported, so that the office's files aren't silently looked for
        // elsewhere.
        if (!file.exists())
            return {root + QLatin1String(kDefaultFolder), QString()};
        const int error = errno;
        return {QString(),
                QStringLiteral("Il file %1, che indica la cartella dei file dell'ufficio, non può essere "
                               "letto: %2.")
                        .arg(config, reasonOf(error ? error : EACCES, ReasonForm::Read))
                    + ends()};
    }
    // The whole file is a few lines; a larger one is not this file.
    const QByteArray bytes = file.read(64 * 1024);
    // The last "cartella" line wins, and an empty value there brings back the default folder.
    QString named;
    for (const QByteArray &raw : bytes.split('\n')) {
        // Trimming also takes off the carriage return of a file with Windows line ends.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Split at the first equals sign, so the path itself may contain others: "cartella = /a=b"
        // names "/a=b".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || line.left(equals).trimmed() != QLatin1String("cartella"))
            continue;
        named = line.mid(equals + 1).trimmed();
    }
    if (named.isEmpty())
        return {root + QLatin1String(kDefaultFolder), QString()};
    if (!named.startsWith(QLatin1Char('/')))
        return {QString(),
                QStringLiteral("Il file %1 indica come cartella dei file dell'ufficio \"%2\", che non è "
                               "un percorso completo (deve cominciare con /): l'amministratore del "
                               "computer lo corregge.")
                        .arg(config, named)
                    + ends()};
    // A named folder is taken as written, without `root` before it, unlike the default one.
    return {QDir::cleanPath(named), QString()};
}

QString officeFolderClosed(const QString &folder, const QString &configFile)
{
    const QByteArray name = QFile::encodeName(folder);
    // Zeroed, so that after a failed stat() the S_ISDIR() test further down is false and no group
    // is read from it.
    struct stat st { };
    int error = 0;
    if (::stat(name.constData(), &st) != 0)
        error = errno;
    else if (!S_ISDIR(st.st_mode))
        error = ENOTDIR;
    else if (::faccessat(AT_FDCWD, name.constData(), R_OK | W_OK | X_OK, AT_EACCESS) == 0)
        return QString();
    else
        error = errno;
    const QString files = QStringLiteral("I file dell'ufficio (l'archivio, le impostazioni e la password)");
    if (error == ENOENT)
        return files
            + QStringLiteral(" stanno nella cartella %1, che non esiste.\r\n\r\nSe è una cartella condivisa, "
                             "controllare che sia collegata. La cartella è indicata nel file %2; la cartella "
                             "di ogni installazione, /var/lib/zelvano-pro, l'amministratore del computer la "
                             "crea di nuovo con il comando:\r\n\r\n    dpkg-reconfigure zelvano-pro")
                  .arg(folder, configFile)
            + ends();
    if (error == ENOTDIR)
        return files
            + QStringLiteral(" stanno nella cartella %1, ma quello non è una cartella. L'amministratore del "
                             "computer indica la cartella giusta nel file %2.")
                  .arg(folder, configFile)
            + ends();
    // The group is blamed only where it has full rights and this process lacks it: mode 0770
    // qualifies, 0750 gets the general sentence at the end.
    const uid_t me = ::geteuid();
    if ((error == EACCES || error == EPERM) && S_ISDIR(st.st_mode) && (st.st_mode & S_IRWXG) == S_IRWXG
        && !processHasGroup(st.st_gid)) {
        const QString group = groupCalled(st.st_gid), user = userCalled(me);
        // Already a member by the accounts but not in this process: only a new session helps, not
        // adduser.
        if (memberOf(me, st.st_gid))
            return files
                + QStringLiteral(" stanno nella cartella %1, riservata agli utenti del gruppo %2. L'utente %3 "
                                 "vi è stato aggiunto dopo l'inizio di questa sessione: uscire dalla sessione "
                                 "e rientrare, poi avviare di nuovo Zelvano Pro.")
                      .arg(folder, group, user)
                + ends();
        // The arguments are put in together, so a "%2" within a folder's name stays as it is, and
        // %2 and %3 are filled in at both their places.
        return files
            + QStringLiteral(" stanno nella cartella %1, riservata agli utenti del gruppo %2, di cui l'utente %3 "
                             "non fa parte.\r\n\r\nUn amministratore del computer ve lo aggiunge con il "
                             "comando:\r\n\r\n    adduser %3 %2\r\n\r\nL'utente deve poi uscire dalla sessione "
                             "e rientrare.")
                  .arg(folder, group, user)
            + ends();
    }
    const QString reason = error == EACCES || error == EPERM
        ? QStringLiteral("i permessi della cartella non lo consentono")
        : reasonOf(error);
    return files
        + QStringLiteral(" stanno nella cartella %1, che l'utente %2 non può usare per leggervi e scrivervi i "
                         "file: %3. Chiedere all'amministratore del computer.")
              .arg(folder, userCalled(me), reason)
        + ends();
}

} // namespace zp
