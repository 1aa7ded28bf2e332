#include "platform/widgets/display.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace zp {
namespace {

// Qt takes its options with one dash or two; the last one given counts.
const char *lastOption(int argc, const char *const *argv, const char *option)
{
    const char *value = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] && argv[i][0] == '-' && !std::strcmp(argv[i] + (argv[i][1] == '-' ? 1 : 0), option))
            value = argv[++i];
    return value;
}

bool isWayland(const QByteArray &platform)
{
    return platform.toLower().startsWith("wayland");
}

// `sentence` (UTF-8) with `name` in place of its %1.
std::string format(const char *sentence, const QByteArray &name)
{
    return QString::fromUtf8(sentence).arg(QString::fromLocal8Bit(name)).toStdString();
}

// Why the X display of `request` cannot be had.
std::string whyNoX(const ScreenRequest &request)
{
    if (request.xDisplay.isEmpty() && request.waylandDisplay.isEmpty())
        return "Zelvano Pro non può essere avviato: è un programma a finestre e ha bisogno di uno schermo grafico, "
               "ma non ne ha trovato nessuno (le variabili DISPLAY e WAYLAND_DISPLAY non sono impostate).\n"
               "Avviarlo dall'interno di una sessione grafica. Reinstallare il programma non risolve il problema.\n";
    if (request.xDisplay.isEmpty())
        return format("Zelvano Pro non può essere avviato: è un programma a finestre e ha bisogno di uno schermo "
                      "grafico X11, ma la variabile DISPLAY non è impostata; lo schermo Wayland indicato dalla "
                      "variabile WAYLAND_DISPLAY (%1) non può usarlo direttamente.\n"
                      "Avviarlo da una sessione grafica che imposti DISPLAY (in una sessione Wayland, con XWayland). "
                      "Reinstallare il programma non risolve il problema.\n",
                      request.waylandDisplay);
    return format(request.xDisplayFromOption
                      ? "Zelvano Pro non può essere avviato: è un programma a finestre e ha bisogno di uno schermo "
                        "grafico, ma non riesce a collegarsi a quello indicato dall'opzione -display (%1).\n"
                        "Controllare che quello schermo sia acceso e che questo utente possa usarlo, oppure avviare "
                        "il programma dall'interno di una sessione grafica. Reinstallare il programma non risolve il "
                        "problema.\n"
                      : "Zelvano Pro non può essere avviato: è un programma a finestre e ha bisogno di uno schermo "
                        "grafico, ma non riesce a collegarsi a quello indicato dalla variabile DISPLAY (%1).\n"
                        "Controllare che quello schermo sia acceso e che questo utente possa usarlo, oppure avviare "
                        "il programma dall'interno di una sessione grafica. Reinstallare il programma non risolve il "
                        "problema.\n",
                  request.xDisplay);
}

// Whether a plugin in Qt's platform folders (its own, and one the
// environment or the arguments add, as Qt looks) names `platform` among its
// keys. Only files named for Wayland are read: nothing else is asked about.
bool hasPlatformPlugin(const QByteArray &platform, int argc, const char *const *argv)
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (const char *given = lastOption(argc, argv, "-platformpluginpath"))
        folders << QString::fromLocal8Bit(given);
    const QString wanted = QString::fromLocal8Bit(platform);
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList({QStringLiteral("*wayland*")}, QDir::Files)) {
            const QJsonArray keys = QPluginLoader(dir.filePath(file))
                                        .metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const auto &key : keys)
                if (!key.toString().compare(wanted, Qt::CaseInsensitive))
                    return true;
        }
    }
    return false;
}

} // namespace

ScreenRequest screenRequest(int argc, const char *const *argv)
{
    ScreenRequest r;
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (const char *given = lastOption(argc, argv, "-platform"))
        platforms = given;
    else if (platforms.isEmpty())
        platforms = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland"
            ? "wayland;xcb"
            : "xcb";
    for (const QByteArray &entry : platforms.split(';'))
        r.platforms << entry.split(':').constFirst();
    if (const char *given = lastOption(argc, argv, "-display")) {
        r.xDisplay = given;
        r.xDisplayFromOption = true;
    }
    if (r.xDisplay.isEmpty()) {
        r.xDisplay = qgetenv("DISPLAY");
        r.xDisplayFromOption = false;
    }
    r.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    return r;
}

std::string whyNoScreen(const ScreenRequest &request, const std::function<bool(const QByteArray &)> &reachX,
                        const std::function<bool(const QByteArray &)> &hasPlugin)
{
    // Qt takes the first platform that starts; one it has no plugin for it
    // passes over.
    std::string xFailed;
    for (const QByteArray &platform : request.platforms) {
        if (platform.isEmpty())
            continue;
        if (isWayland(platform)) {
            if (hasPlugin(platform))
                return {};
            continue;
        }
        if (platform.compare("xcb", Qt::CaseInsensitive))
            return {};
        if (!request.xDisplay.isEmpty() && reachX(request.xDisplay))
            return {};
        if (xFailed.empty())
            xFailed = whyNoX(request);
    }
    return xFailed;
}

std::string whyNoScreen(int argc, const char *const *argv)
{
    return whyNoScreen(screenRequest(argc, argv), xDisplayReachable,
                       [argc, argv](const QByteArray &platform) { return hasPlatformPlugin(platform, argc, argv); });
}

bool xDisplayReachable(const QByteArray &name)
{
    // The server's reason for a refusal goes to standard error, in English,
    // from the X library itself.
    std::fflush(stderr);
    const int kept = ::dup(STDERR_FILENO);
    if (kept >= 0) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    xcb_connection_t *connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    const bool reached = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (kept >= 0) {
        ::dup2(kept, STDERR_FILENO);
        ::close(kept);
    }
    return reached;
}

} // namespace zp
