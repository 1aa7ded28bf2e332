/*
 * Works out whether a platform Qt would try can reach a screen, and puts into Italian why none
 * can. The options and the environment become a ScreenRequest, each platform in it is probed in
 * order, and a Verdict gathers the reasons. A second part watches Qt's start through its message
 * handler: it holds messages back until the platform is up, then looks for a broken X connection
 * until a window is exposed. If the start fails, the probes run again, the reason is printed and
 * the process ends. That watch is one static StartWatch behind a recursive lock, moved on by
 * ScreenStartWatch and then platformStarted, which needs the application object.
 */
#include "platform/widgets/display.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace zp {
namespace {

// Qt takes its options with one dash or two; the last one given counts.
const char *lastOption(int argc, const char *const *argv, const char *option)
{
    const char *value = nullptr;
    // An option in last place has no value and is passed over. Taking the value moves `i` past it,
    // so a value is not read as an option. "-platform xcb --platform wayland" gives "wayland".
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] && argv[i][0] == '-' && !std::strcmp(argv[i] + (argv[i][1] == '-' ? 1 : 0), option))
            value = argv[++i];
    return value;
}

bool isWayland(const QByteArray &platform)
{
    // A prefix test, so that names such as "wayland-egl" count too.
    return platform.startsWith("wayland");
}

QString local(const QByteArray &text)
{
    return QString::fromLocal8Bit(text);
}

// The platforms a list such as "wayland:foo;xcb" names, as Qt splits it.
QList<QByteArray> platformNames(const QByteArray &given)
{
    QList<QByteArray> names;
    // Parameters after the colon are dropped and empty entries skipped: "wayland:foo;;XCB" gives
    // "wayland" and "xcb". Small letters match the names installedPlatforms collects.
    for (const QByteArray &entry : given.split(';')) {
        QList<QByteArray> parts = entry.split(':');
        parts.removeAll(QByteArray());
        if (!parts.isEmpty())
            names << parts.constFirst().toLower();
    }
    return names;
}

// Why each platform tried failed, and what to say the user can do.
class Verdict
{
public:
    explicit Verdict(const ScreenRequest &request, const QList<QByteArray> &plugins)
        : request_(request)
        , plugins_(plugins)
    { }

    void noPlugin(const QByteArray &platform)
    {
        // One Qt picked by itself and found missing it passes over unsaid.
        if (request_.platformsFrom == ScreenRequest::From::Qt)
            return;
        reasons_ << QStringLiteral("la piattaforma grafica \"%1\", chiesta %2, non è tra quelle installate in Qt")
                        .arg(local(platform), askedBy());
        platformAdvice_ = true;
    }
    void noneNamed()
    {
        reasons_ << QStringLiteral("%1 non indica nessuna piattaforma grafica")
                        .arg(request_.platformsFrom == ScreenRequest::From::Option
                                 ? QStringLiteral("l'opzione -platform")
                                 : QStringLiteral("la variabile QT_QPA_PLATFORM"));
        platformAdvice_ = true;
    }
    void noWayland()
    {
        // Remembered so that noX and the advice do not bring up the same Wayland screen again.
        waylandSaid_ = true;
        // Empty here means set to nothing: for an unset variable screenRequest fills in
        // "wayland-0".
        if (request_.waylandDisplay.isEmpty()) {
            reasons_ << QStringLiteral("la variabile WAYLAND_DISPLAY, che indica lo schermo Wayland, è vuota");
            return;
        }
        QString r = request_.waylandDisplayNamed
            ? QStringLiteral(
                "non riesce a collegarsi allo schermo Wayland indicato dalla variabile WAYLAND_DISPLAY (%1)")
            : QStringLiteral("non trova lo schermo Wayland %1, che Qt cerca quando la variabile WAYLAND_DISPLAY non è "
                             "impostata");
        r = r.arg(local(request_.waylandDisplay));
        if (request_.waylandSocket.isEmpty())
            r += QStringLiteral(" (la variabile XDG_RUNTIME_DIR, la cartella dove cercarlo, non è impostata)");
        reasons_ << r;
    }
    void noX(const XScreen &found)
    {
        // Carries a %1 of its own, filled only when the sentence around it is complete. arg()
        // fills the lowest number first, so below the name comes before the screen number and the
        // count.
        const QString named = request_.xDisplayFromOption ? QStringLiteral("dall'opzione -display (%1)")
                                                          : QStringLiteral("dalla variabile DISPLAY (%1)");
        if (request_.xDisplay.isEmpty()) {
            // The "wayland-0" that screenRequest assumes does not count as named. With DISPLAY
            // unset and only "xcb" asked for, a named Wayland screen is mentioned because the
            // session has one this platform cannot use; once noWayland has spoken, only DISPLAY
            // is.
            const bool waylandNamed = request_.waylandDisplayNamed && !request_.waylandDisplay.isEmpty();
            if (reasons_.isEmpty() && !waylandNamed)
                reasons_ << QStringLiteral("non ne ha trovato nessuno (le variabili DISPLAY e WAYLAND_DISPLAY non "
                                           "sono impostate)");
            else if (waylandNamed && !waylandSaid_)
                reasons_ << QStringLiteral("la variabile DISPLAY non è impostata; lo schermo Wayland indicato dalla "
                                           "variabile WAYLAND_DISPLAY (%1) non può usarlo direttamente")
                                .arg(local(request_.waylandDisplay));
            else
                reasons_ << QStringLiteral("la variabile DISPLAY non è impostata");
            return;
        }
        if (!found.reached) {
            reasons_ << (QStringLiteral("non riesce a collegarsi allo schermo X indicato ") + named)
                            .arg(local(request_.xDisplay));
            xAdvice_ = true;
            return;
        }
        reasons_ << (QStringLiteral("lo schermo X indicato ") + named
                     + QStringLiteral(" chiede lo schermo numero %2 di quel server, che ne ha %3 (numerati da 0)"))
                        .arg(local(request_.xDisplay))
                        .arg(found.screen)
                        .arg(found.screens);
        screenAdvice_ = true;
    }
    void lostAtStart(ScreenLoss loss)
    {
        reasons_ << (loss == ScreenLoss::PlatformFailed
                         ? QStringLiteral("Qt non è riuscito ad aprire lo schermo")
                         : QStringLiteral("il collegamento allo schermo si è interrotto durante l'avvio"));
        retryAdvice_ = true;
    }

    std::string said() const
    {
        // No reason gives an empty text, which callers take for nothing to report. It also comes
        // out when Qt chose the platforms itself and has a plugin for none of them, since noPlugin
        // then adds nothing.
        if (reasons_.isEmpty())
            return {};
        QString advice;
        // One piece of advice is given however many reasons there are, and the first flag in this
        // order decides: a platform that is not installed outweighs a screen that cannot be
        // reached.
        if (platformAdvice_) {
            QStringList installed;
            for (const QByteArray &p : plugins_)
                installed << local(p);
            advice = QStringLiteral("Avviarlo %1, che lascia scegliere a Qt, oppure con una delle piattaforme "
                                    "installate (%2).")
                         .arg(request_.platformsFrom == ScreenRequest::From::Option
                                  ? QStringLiteral("senza l'opzione -platform")
                                  : QStringLiteral("senza la variabile QT_QPA_PLATFORM"),
                              installed.isEmpty() ? QStringLiteral("nessuna") : installed.join(QStringLiteral(", ")));
        } else if (screenAdvice_) {
            advice = QStringLiteral("Controllare il numero dopo il punto nel nome dello schermo (\":0.0\" è il primo "
                                    "schermo del server \":0\"), oppure avviare il programma dall'interno di una "
                                    "sessione grafica.");
        } else if (retryAdvice_) {
            advice = QStringLiteral("Avviarlo di nuovo; se il problema si ripete, controllare che lo schermo sia "
                                    "acceso e che questo utente possa usarlo.");
        } else if (xAdvice_) {
            advice = QStringLiteral("Controllare che quello schermo sia acceso e che questo utente possa usarlo, "
                                    "oppure avviare il programma dall'interno di una sessione grafica.");
        } else if (request_.xDisplay.isEmpty() && request_.waylandDisplayNamed && !request_.waylandDisplay.isEmpty()
                   && !waylandSaid_) {
            advice = QStringLiteral("Avviarlo da una sessione grafica che imposti DISPLAY (in una sessione Wayland, "
                                    "con XWayland).");
        } else {
            advice = QStringLiteral("Avviarlo dall'interno di una sessione grafica.");
        }
        return (QStringLiteral("Zelvano Pro non può essere avviato: è un programma a finestre e ha bisogno di uno "
                               "schermo grafico, ma ")
                + reasons_.join(QStringLiteral("; ")) + QStringLiteral(".\n") + advice
                + QStringLiteral(" Reinstallare il programma non risolve il problema.\n"))
            .toStdString();
    }

private:
    // Tells only the option from the variable; noPlugin returns before asking when the choice was
    // Qt's.
    QString askedBy() const
    {
        return request_.platformsFrom == ScreenRequest::From::Option
            ? QStringLiteral("dall'opzione -platform")
            : QStringLiteral("dalla variabile QT_QPA_PLATFORM");
    }

    // Both are references: the request and the plugin list must outlive the verdict.
    const ScreenRequest &request_;
    const QList<QByteArray> &plugins_;
    QStringList reasons_;
    bool waylandSaid_ = false;
    bool platformAdvice_ = false;
    bool screenAdvice_ = false;
    bool xAdvice_ = false;
    bool retryAdvice_ = false;
};

// The platforms of the plugins in Qt's platform folders: its own, and one
// the environment or the arguments add, as Qt looks. Only the plugins'
// descriptions are read, none is loaded; their loaders go to `kept`, where
// Qt finds what they read while they live.
QList<QByteArray> installedPlatforms(int argc, const char *const *argv, ScreenHold &kept)
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (const char *given = lastOption(argc, argv, "-platformpluginpath"))
        folders << QString::fromLocal8Bit(given);
    QList<QByteArray> platforms;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        // A folder that does not exist lists no files and so adds nothing.
        for (const QString &file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            auto loader = std::make_unique<QPluginLoader>(dir.filePath(file));
            const QJsonObject data = loader->metaData();
            // Handed over before the check below, so the loader of a library that is no platform
            // plugin is kept as well; `data` is a copy of its own.
            kept.keep(std::move(loader));
            if (!data.value(QStringLiteral("IID"))
                     .toString()
                     .startsWith(QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
                continue;
            // One plugin may serve several names. They are lowered to match platformNames, and a
            // name found in two folders is listed once.
            for (const auto &key :
                 data.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                if (const QByteArray name = key.toString().toLower().toLocal8Bit(); !platforms.contains(name))
                    platforms << name;
        }
    }
    return platforms;
}

// Stderr sent nowhere while it lives.
class QuietStderr
{
public:
    QuietStderr()
    {
        // What is already buffered still belongs on the real stderr, so it goes out before the
        // descriptor changes.
        std::fflush(stderr);
        kept_ = ::dup(STDERR_FILENO);
        // Without a copy there would be no way back, so stderr is then left as it is and the
        // destructor does nothing. The change holds for the whole process: other threads are
        // silenced too.
        if (kept_ < 0)
            return;
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietStderr()
    {
        if (kept_ < 0)
            return;
        ::dup2(kept_, STDERR_FILENO);
        ::close(kept_);
    }
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

private:
    int kept_ = -1;
};

// SIGPIPE ignored while it lives: an X server that closes a connection it
// has just taken, or that dies, would otherwise end the program in silence
// at its next write to it; the write fails instead, and the connection with
// it.
class NoPipeSignal
{
public:
    NoPipeSignal()
    {
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        // The earlier action is put back only if it was really saved. Guards may nest, the inner
        // ending first: one in reachX during the start watch puts back "ignore", and the watch's
        // own later restores what the program had.
        kept_ = ::sigaction(SIGPIPE, &ignore, &before_) == 0;
    }
    ~NoPipeSignal()
    {
        if (kept_)
            ::sigaction(SIGPIPE, &before_, nullptr);
    }
    NoPipeSignal(const NoPipeSignal &) = delete;
    NoPipeSignal &operator=(const NoPipeSignal &) = delete;

private:
    struct sigaction before_ { };
    bool kept_ = false;
};

// A message Qt gave while its platform started, kept to pass on.
struct HeldMessage {
    QtMsgType type;
    // Copies, because the pointers in Qt's message context need not outlast the handler's call. A
    // null pointer becomes a null array, which passHeldOn turns back into a null pointer.
    QByteArray category, file, function;
    int line;
    QString text;
};

// The start being watched; Qt's message handler is a plain function.
// Recursive: the words said may themselves make Qt say something.
struct StartWatch {
    // Platform runs from ScreenStartWatch's constructor to platformStarted, FirstWindow from there
    // until a window is exposed. endStartWatch sets Off from either.
    enum class Phase { Off, Platform, FirstWindow };
    std::recursive_mutex lock;
    Phase phase = Phase::Off;
    QtMessageHandler previous = nullptr; // Qt's own, if no other
    // Read when the watch begins, since QGuiApplication takes the options it knows out of argv.
    ScreenRequest request;
    QList<QByteArray> platforms;
    std::vector<HeldMessage> held;
    // Qt's own connection to the X display, while its platform lives.
    xcb_connection_t *qtConnection = nullptr;
    QObject *windowWatch = nullptr;
    std::optional<NoPipeSignal> noPipe;
};

StartWatch &startWatch()
{
    static StartWatch watch;
    return watch;
}

// Called with the watch's lock held.
void passHeldOn(StartWatch &w)
{
    // The list is emptied before the first message is passed on, so each goes out once, and a
    // message held meanwhile lands in a fresh list, not in the one being walked.
    for (const HeldMessage &m : std::exchange(w.held, {})) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        w.previous(m.type, context, m.text);
    }
}

[[noreturn]] void leaveWithoutScreen(const StartWatch &w, ScreenLoss loss)
{
    // The screen is probed anew, without a ScreenHold, so a connection reachX makes here is closed
    // again at once.
    const std::string said = whyScreenLost(w.request, w.platforms, loss,
                                           {[](const QByteArray &name) { return reachX(name); }, reachWayland});
    std::fputs(said.c_str(), stderr);
    // _exit flushes no stdio buffers and runs no destructors, so the words are pushed out first.
    std::fflush(stderr);
    // Nothing of the user's is open before the first window; Qt's own way
    // out would add its English words, or abort.
    ::_exit(kNoScreenStatus);
}

void watchQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt may call this from several threads; the lock keeps the phase and the held messages
    // consistent between them.
    StartWatch &w = startWatch();
    const std::lock_guard guard(w.lock);
    if (w.phase == StartWatch::Phase::Platform) {
        // A fatal error with no platform up is its start failing.
        if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty())
            leaveWithoutScreen(w, ScreenLoss::PlatformFailed);
        // Held, not printed: if the platform then fails, the user reads only the reason given by
        // leaveWithoutScreen; if it starts, passHeldOn hands them on in their order.
        if (type != QtFatalMsg) {
            w.held.push_back({type, context.category, context.file, context.function, context.line, text});
            return;
        }
        // A fatal message with a platform already up is passed on like any other, after the held
        // ones that came before it.
        passHeldOn(w);
    } else if (w.phase == StartWatch::Phase::FirstWindow && w.qtConnection
               && xcb_connection_has_error(w.qtConnection)) {
        // The message only prompts the look at the connection. Once that is broken the message is
        // dropped, and the loss is told instead.
        leaveWithoutScreen(w, ScreenLoss::ConnectionBroke);
    }
    w.previous(type, context, text);
}

void endStartWatch()
{
    StartWatch &w = startWatch();
    const std::lock_guard guard(w.lock);
    // Reached from the first exposed window, from ScreenStartWatch's destructor and from Qt's post
    // routine; whichever comes first does the work and the others return here.
    if (w.phase == StartWatch::Phase::Off)
        return;
    passHeldOn(w);
    qInstallMessageHandler(w.previous);
    w.phase = StartWatch::Phase::Off;
    w.qtConnection = nullptr;
    w.noPipe.reset();
    if (w.windowWatch) {
        // Not deleted on the spot: the call may come from this very object's eventFilter, which
        // still has to return.
        w.windowWatch->deleteLater();
        w.windowWatch = nullptr;
    }
}

// Ends the watch when the first window is shown.
class FirstWindowWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An Expose event also comes when a window stops being visible, hence the isExposed test.
        // The event is never swallowed.
        if (event->type() == QEvent::Expose)
            if (const auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed())
                endStartWatch();
        return false;
    }
};

} // namespace

ScreenRequest screenRequest(int argc, const char *const *argv)
{
    ScreenRequest r;
    QByteArray platforms = "xcb";
    const bool waylandSession =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (waylandSession)
        platforms = "wayland;xcb";
    // Each later source replaces the one before: Qt's default, then the variable, then the option.
    // In a Wayland session with QT_QPA_PLATFORM=xcb and "-platform wayland", only "wayland" is
    // tried, and the option is named as its origin.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        platforms = qgetenv("QT_QPA_PLATFORM");
        r.platformsFrom = ScreenRequest::From::Variable;
    }
    if (const char *given = lastOption(argc, argv, "-platform")) {
        platforms = given;
        r.platformsFrom = ScreenRequest::From::Option;
    }
    r.platforms = platformNames(platforms);
    if (const char *given = lastOption(argc, argv, "-display")) {
        r.xDisplay = given;
        r.xDisplayFromOption = true;
    }
    // An empty -display counts as none; the mark is cleared as well, so that noX names DISPLAY as
    // the source.
    if (r.xDisplay.isEmpty()) {
        r.xDisplay = qgetenv("DISPLAY");
        r.xDisplayFromOption = false;
    }
    // Wayland's own client library looks for its compositor so.
    r.waylandDisplayNamed = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    r.waylandDisplay = r.waylandDisplayNamed ? qgetenv("WAYLAND_DISPLAY") : QByteArray("wayland-0");
    // An absolute path is the socket itself. Another name needs the runtime folder: "wayland-1"
    // under /run/user/1000 gives /run/user/1000/wayland-1. Without that folder the socket stays
    // empty, which whyNoScreen counts as not reached.
    if (r.waylandDisplay.startsWith('/'))
        r.waylandSocket = r.waylandDisplay;
    else if (!r.waylandDisplay.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        r.waylandSocket = qgetenv("XDG_RUNTIME_DIR") + '/' + r.waylandDisplay;
    return r;
}

std::string whyNoScreen(const ScreenRequest &request, const QList<QByteArray> &plugins, const DisplayProbes &probes)
{
    // Qt takes the first platform that starts, passing over the ones it has
    // no plugin for.
    Verdict verdict(request, plugins);
    if (request.platforms.isEmpty())
        verdict.noneNamed();
    // The first platform that can start ends the search with an empty answer, dropping the reasons
    // gathered so far; only when all fail are they told together.
    for (const QByteArray &platform : request.platforms) {
        if (!plugins.contains(platform)) {
            verdict.noPlugin(platform);
        } else if (isWayland(platform)) {
            if (!request.waylandSocket.isEmpty() && probes.wayland(request.waylandSocket))
                return {};
            verdict.noWayland();
        } else if (platform == "xcb") {
            const XScreen found = request.xDisplay.isEmpty() ? XScreen{} : probes.x(request.xDisplay);
            // Screens are numbered from 0: ":0.1" on a server with one screen is reached, but 1 <
            // 1 fails and noX reports the number.
            if (found.reached && found.screen < found.screens)
                return {};
            verdict.noX(found);
        } else {
            // A platform that is neither Wayland nor xcb, such as "offscreen", is not probed:
            // having its plugin is enough.
            return {};
        }
    }
    return verdict.said();
}

ScreenHold::ScreenHold() = default;

ScreenHold::~ScreenHold()
{
    letGo();
}

void ScreenHold::keep(xcb_connection_t *connection)
{
    // The hold owns one connection at a time, so a new one closes the one before.
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = connection;
}

void ScreenHold::keep(std::unique_ptr<QPluginLoader> plugin)
{
    plugins_.push_back(std::move(plugin));
}

void ScreenHold::letGo()
{
    // The pointer is cleared as it is closed, so a later call, the destructor's included, does not
    // close it twice.
    if (connection_)
        xcb_disconnect(std::exchange(connection_, nullptr));
    plugins_.clear();
}

std::string whyNoScreen(int argc, const char *const *argv, ScreenHold &hold)
{
    // Stored in the hold, from which ScreenStartWatch later copies them without reading the
    // folders again.
    hold.keepPlatforms(installedPlatforms(argc, argv, hold));
    // Passing the hold to reachX keeps a connection that succeeds open: a server that resets after
    // its last client is not left without one while the hold lasts.
    return whyNoScreen(screenRequest(argc, argv), hold.platforms(),
                       {[&hold](const QByteArray &name) { return reachX(name, &hold); }, reachWayland});
}

std::string whyScreenLost(const ScreenRequest &request, const QList<QByteArray> &plugins, ScreenLoss loss,
                          const DisplayProbes &probes)
{
    // A cause the probes can name now is told in place of the general words. Only when they find a
    // usable screen does a new verdict say that the start itself failed, with the advice to try
    // again.
    if (std::string why = whyNoScreen(request, plugins, probes); !why.empty())
        return why;
    Verdict verdict(request, plugins);
    verdict.lostAtStart(loss);
    return verdict.said();
}

ScreenStartWatch::ScreenStartWatch(int argc, const char *const *argv, const ScreenHold &look)
{
    StartWatch &w = startWatch();
    const std::lock_guard guard(w.lock);
    w.request = screenRequest(argc, argv);
    w.platforms = look.platforms();
    w.phase = StartWatch::Phase::Platform;
    w.noPipe.emplace();
    // Installed last, with the rest of the state in place. A message from another thread meanwhile
    // waits for the lock, and so finds `previous` set.
    w.previous = qInstallMessageHandler(watchQtMessage);
}

ScreenStartWatch::~ScreenStartWatch()
{
    // Covers a start that never showed a window: held messages still go out and the earlier
    // handler returns.
    endStartWatch();
}

void ScreenStartWatch::platformStarted()
{
    StartWatch &w = startWatch();
    const std::lock_guard guard(w.lock);
    if (w.phase != StartWatch::Phase::Platform)
        return;
    // The platform is up, so what it said while starting no longer has to give way to a failure
    // text.
    passHeldOn(w);
    w.phase = StartWatch::Phase::FirstWindow;
    // Null on a platform other than X11; qtConnection then stays null and watchQtMessage looks for
    // no broken connection.
    if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        w.qtConnection = x11->connection();
    w.windowWatch = new FirstWindowWatch(qApp);
    qApp->installEventFilter(w.windowWatch);
    // The application object ending first ends the watch before Qt's
    // connection goes with it.
    qAddPostRoutine(endStartWatch);
}

XScreen reachX(const QByteArray &name, ScreenHold *hold)
{
    // The server is asked once for its first screen, which every server
    // has: a connection refused for the screen the name asks for, then a
    // second one, may meet a server that resets after its last client.
    XScreen found;
    char *host = nullptr;
    int display = 0;
    // Also fills in the screen number, 1 for ":0.1" and 0 for ":0". A name that cannot be parsed
    // is returned as not reached.
    if (!xcb_parse_display(name.constData(), &host, &display, &found.screen))
        return found;
    // The host was allocated by the parser and belongs to the caller; only the screen number is
    // used from the parts.
    std::free(host);
    QByteArray server = name;
    // The dot is sought after the last colon, so dots in a host name stay: "myhost.lan:0.1"
    // becomes "myhost.lan:0".
    if (const qsizetype dot = server.indexOf('.', server.lastIndexOf(':')); dot > 0)
        server.truncate(dot);
    // The server's reason for a refusal goes to standard error, in English,
    // from the X library itself.
    const QuietStderr quiet;
    const NoPipeSignal noPipe;
    xcb_connection_t *connection = xcb_connect(server.constData(), nullptr);
    // xcb_connect gives an object even when it fails, so success is read from its error state.
    if (!xcb_connection_has_error(connection)) {
        found.reached = true;
        found.screens = xcb_setup_roots_length(xcb_get_setup(connection));
        if (hold) {
            // The hold owns the connection from here, hence the return before the disconnect. A
            // failed connection, or one with no hold to take it, is released below.
            hold->keep(connection);
            return found;
        }
    }
    xcb_disconnect(connection);
    return found;
}

bool reachWayland(const QByteArray &socket)
{
    sockaddr_un address{};
    // A path as long as sun_path is refused too, since its ending nul needs a byte; the zeroed
    // address supplies that nul.
    if (socket.isEmpty() || size_t(socket.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socket.constData(), size_t(socket.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return reached;
}

} // namespace zp
