// The print sinks live in a module of their own, zp_print.so (platform/print):
// Qt's print support is a large library that every start would otherwise
// load and link, while the program needs it only when it prints. The module
// is looked for beside the program, then in the program folder of the build
// (for the tests and tools, which run from other folders): the first one
// there is the one, and one that may not be loaded stops the print. Once
// loaded it stays, as the sinks it made run its code.
#include "platform/accounts.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"
#include "platform/widgets/qtprintsink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {
namespace {

const char kModuleFile[] = "zp_print.so";

QString moduleKind()
{
    return QStringLiteral("modulo di stampa");
}

// Its code runs as whoever prints, the superuser too: only a module that no
// one else could have put there or changed. (With access lists the group
// bits are the most any other user may be granted.)
bool trustedOwner(const struct stat &st)
{
    return st.st_uid == 0 || st.st_uid == actingUser().uid;
}

QString refusal(const QString &path, const struct stat &st)
{
    if (!trustedOwner(st))
        return theFile(moduleKind(), path)
            + QStringLiteral(" non viene caricato: appartiene a un altro utente. Zelvano Pro carica soltanto un "
                             "modulo di stampa dell'amministratore (root) o dell'utente che lo usa: chiedere "
                             "all'amministratore di installarlo di nuovo e riprovare.");
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return theFile(moduleKind(), path)
            + QStringLiteral(" non viene caricato: i suoi permessi consentono anche ad altri utenti di modificarlo. "
                             "Toglierne il permesso di scrittura al gruppo e agli altri utenti (chmod go-w) e "
                             "riprovare.");
    return QString();
}

[[noreturn]] void refuse(const QString &problem)
{
    throw PrintError(problem);
}

// The one module, found and loaded once.
struct Module {
    QString path;
    void *handle = nullptr;
};

QFunctionPointer moduleEntry(const char *name)
{
    static Module module;
    if (!module.handle) {
        const QStringList folders = {QCoreApplication::applicationDirPath(), QStringLiteral(ZP_PRINT_MODULE_DIR)};
        module.path = findPrintModule(folders);
        module.handle = loadPrintModule(module.path);
    }
    const QFunctionPointer entry = reinterpret_cast<QFunctionPointer>(::dlsym(module.handle, name));
    if (!entry)
        refuse(theFile(moduleKind(), module.path)
               + QStringLiteral(" non è quello di questa versione di Zelvano Pro (non contiene %1): installare di "
                                "nuovo Zelvano Pro e riprovare.")
                     .arg(QLatin1String(name)));
    return entry;
}

} // namespace

QString findPrintModule(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(QLatin1String(kModuleFile));
        // Whatever is in its place stops the print, a link too.
        struct stat st { };
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
            return path;
    }
    refuse(theFile(moduleKind(), QDir(folders.value(0)).filePath(QLatin1String(kModuleFile)))
           + QStringLiteral(" non esiste: senza di esso Zelvano Pro non può stampare. Installare di nuovo Zelvano Pro "
                            "e riprovare."));
}

void *loadPrintModule(const QString &path)
{
    FileFailure failure;
    const int fd = openRegularFile(path, O_RDONLY | O_CLOEXEC, moduleKind(), FileUse::Read, &failure);
    if (fd < 0) {
        const int error = errno;
        // Not the usual advice to open the file to every user of the folder.
        struct stat st { };
        if ((error == EACCES || error == EPERM) && ::lstat(QFile::encodeName(path).constData(), &st) == 0
            && S_ISREG(st.st_mode))
            refuse(trustedOwner(st) ? theFile(moduleKind(), path)
                           + QStringLiteral(" non può essere letto: i suoi permessi non ne consentono la lettura.")
                                    : refusal(path, st));
        refuse(failure.kind.isEmpty() ? describeOpenProblem(moduleKind(), path, error, seeFile(path))
                                      : describe(failure));
    }
    // Decided on the file opened and loaded from the same descriptor: what
    // is loaded is what was looked at, whatever takes its name meanwhile.
    const std::optional<struct stat> st = measureFile(fd, moduleKind(), path, &failure);
    const QString problem = st ? refusal(path, *st) : describe(failure);
    if (!problem.isEmpty()) {
        ::close(fd);
        refuse(problem);
    }
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(fd);
    void *module = ::dlopen(opened.constData(), RTLD_NOW | RTLD_LOCAL);
    ::close(fd);
    // The loader's own words are English and name the descriptor: what they
    // all come to is a file, or a library it needs, that cannot serve.
    if (!module)
        refuse(theFile(moduleKind(), path)
               + QStringLiteral(" non può essere caricato: il modulo, o una libreria di cui ha bisogno, manca o non è "
                                "valido per questo sistema. Costruire di nuovo il programma (make program) e "
                                "riprovare."));
    return module;
}

std::unique_ptr<PrintSink> openSystemPrinter()
{
    using Open = PrintSink *(*)();
    return std::unique_ptr<PrintSink>(reinterpret_cast<Open>(moduleEntry("zpOpenSystemPrinter"))());
}

std::unique_ptr<PrintSink> openPdfPrinter(const QString &path)
{
    using Open = PrintSink *(*)(const QString &);
    return std::unique_ptr<PrintSink>(reinterpret_cast<Open>(moduleEntry("zpOpenPdfPrinter"))(path));
}

} // namespace zp
