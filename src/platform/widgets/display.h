#pragma once
// Whether the program has a screen to open its windows on. Without one Qt
// stops the program with an abort and an English message that suggests
// reinstalling it, which cannot help: the program says so itself first,
// having judged as Qt will try, before the application object is made.
#include <QByteArray>
#include <QList>

#include <functional>
#include <string>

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
// The same for this process: Qt's plugins as installed, the displays
// connected to for real.
std::string whyNoScreen(int argc, const char *const *argv);

// Connects to the X display `name` as this user. What the server says on
// refusing one is not written: the program says it in its own words.
XScreen reachX(const QByteArray &name);
// Whether a Wayland compositor listens on `socket`.
bool reachWayland(const QByteArray &socket);

} // namespace zp
