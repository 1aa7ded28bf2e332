// The print sinks live in a module of their own, zp_print.so (platform/print):
// Qt's print support is a large library that every start would otherwise
// load and link, while the program needs it only when it prints. The module
// is looked for beside the program, then in the program folder of the build
// (for the tests and tools, which run from other folders); once loaded it
// stays, as the sinks it made run its code.
#include "platform/widgets/qtprintsink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace zp {
namespace {

const char kModuleFile[] = "zp_print.so";

QFunctionPointer moduleEntry(const char *name)
{
    static QLibrary module;
    if (!module.isLoaded()) {
        const QStringList folders = {QCoreApplication::applicationDirPath(), QStringLiteral(ZP_PRINT_MODULE_DIR)};
        for (const QString &folder : folders) {
            const QString path = QDir(folder).filePath(QLatin1String(kModuleFile));
            if (!QFile::exists(path))
                continue;
            module.setFileName(path);
            if (module.load())
                break;
        }
        if (!module.isLoaded())
            throw PrintError(QStringLiteral("The print module %1 could not be loaded: %2")
                                 .arg(QLatin1String(kModuleFile), module.errorString()));
    }
    const QFunctionPointer entry = module.resolve(name);
    if (!entry)
        throw PrintError(QStringLiteral("The print module has no %1.").arg(QLatin1String(name)));
    return entry;
}

} // namespace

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
