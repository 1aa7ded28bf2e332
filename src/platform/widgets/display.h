#pragma once
// Whether the program has a screen to open its windows on. Without one Qt
// stops the program with an abort and an English message that suggests
// reinstalling it, which cannot help: the program says so itself first,
// having judged as Qt will try, before the application object is made.
#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPluginLoader;
struct xcb_connection_t;

namespace zp {

// What Qt will try, read from the arguments and the environment as Qt
// reads them.
struct ScreenRequest {
    enum class From { Qt, Variable, Option };
    // The platforms Qt tries, in its order, lower case and without their
    // arguments ("xcb:foo" is "xcb"): -platform's (the last one), else
    // QT_QPA_PLATFORM's, else Qt's own choice ("wayland;xcb" where a Wayland
    // session is named, "xcb"). Empty when what was given names none.
    QList<QByteArray> platforms;
    From platformsFrom = From::Qt;
    // The X display: -display's, else DISPLAY's; empty for none.
    QByteArray xDisplay;
    bool xDisplayFromOption = false;
    // The compositor's name (WAYLAND_DISPLAY, else Wayland's "wayland-0"),
    // whether WAYLAND_DISPLAY named it, and the socket it listens on (empty
    // where a relative name has no XDG_RUNTIME_DIR to stand in).
    QByteArray waylandDisplay;
    bool waylandDisplayNamed = false;
    QByteArray waylandSocket;
};
ScreenRequest screenRequest(int argc, const char *const *argv);

// What connecting to an X display found.
struct XScreen {
    bool reached = false; // the server took this user
    int screen = 0;       // the screen the name asks for
    int screens = 0;      // the screens the server has
};

// How the displays are reached; tests answer without connecting.
struct DisplayProbes {
    std::function<XScreen(const QByteArray &display)> x;
    std::function<bool(const QByteArray &socket)> wayland;
};

// What the program writes on standard error (UTF-8) and ends with when no
// platform Qt would try can start, each one tried said with its reason;
// empty when one can. `plugins` are the platforms Qt has a plugin for
// (lower case). A platform other than X's and Wayland's starts where Qt
// has its plugin.
std::string whyNoScreen(const ScreenRequest &request, const QList<QByteArray> &plugins, const DisplayProbes &probes);
// What the look for this process's screen keeps until Qt has started on it
// (let go when it dies). Its connection to the X display: an X server resets
// when its last client leaves, and Qt's own connection would meet the reset
// where the program is the server's only client (a kiosk, xvfb-run). And the
// platform plugins' descriptions it read, which Qt takes from it instead of
// reading every plugin file again.
class ScreenHold
{
public:
    ScreenHold();
    ~ScreenHold();
    ScreenHold(const ScreenHold &) = delete;
    ScreenHold &operator=(const ScreenHold &) = delete;

    // Keeps a connection, letting an older one go once this one is made.
    void keep(xcb_connection_t *connection);
    void keep(std::unique_ptr<QPluginLoader> plugin);
    // Lets all go: called once the application object is made.
    void letGo();

    // The platforms Qt has a plugin for, as the look found them; kept after
    // letGo().
    const QList<QByteArray> &platforms() const { return platforms_; }
    void keepPlatforms(const QList<QByteArray> &platforms) { platforms_ = platforms; }

private:
    xcb_connection_t *connection_ = nullptr;
    std::vector<std::unique_ptr<QPluginLoader>> plugins_;
    QList<QByteArray> platforms_;
};

// The same for this process: Qt's plugins as installed, the displays
// connected to for real, kept in `hold`.
std::string whyNoScreen(int argc, const char *const *argv, ScreenHold &hold);

// What the program says when Qt could not start on the screen the look had
// found, or lost its connection before the first window showed: the look's
// words for the screen as it is now, or, where it now finds one, which of
// the two happened.
enum class ScreenLoss { PlatformFailed, ConnectionBroke };
std::string whyScreenLost(const ScreenRequest &request, const QList<QByteArray> &plugins, ScreenLoss loss,
                          const DisplayProbes &probes);

// The status the program ends with when it has no screen to start on.
constexpr int kNoScreenStatus = 1;

// Watches Qt start on the screen the look found, from before the
// application object is made until its first window shows: a screen lost
// meanwhile (the X server gone, or taking no more connections) ends the
// program with whyScreenLost()'s words and kNoScreenStatus, in place of
// Qt's abort with its English advice to reinstall, or its English farewell
// on a broken connection. Qt's messages while its platform starts wait, and
// are passed on once it has started; a start that failed drops them. A
// write to a server gone meanwhile fails instead of ending the program with
// SIGPIPE. The rest, and everything after the first window shows, goes
// where it went before: a fatal error of the running program stays Qt's.
class ScreenStartWatch
{
public:
    ScreenStartWatch(int argc, const char *const *argv, const ScreenHold &look);
    ~ScreenStartWatch();
    ScreenStartWatch(const ScreenStartWatch &) = delete;
    ScreenStartWatch &operator=(const ScreenStartWatch &) = delete;

    // Called once the application object is made.
    void platformStarted();
};

// Connects to the X display `name` as this user; the connection is kept in
// `hold`, if given, when the server took it. What the server says on
// refusing one is not written: the program says it in its own words.
XScreen reachX(const QByteArray &name, ScreenHold *hold = nullptr);
// Whether a Wayland compositor listens on `socket`.
bool reachWayland(const QByteArray &socket);

} // namespace zp
