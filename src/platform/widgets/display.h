#pragma once
// Whether the program has a screen to open its windows on. Without one Qt
// stops the program with an abort and an English message that suggests
// reinstalling it, which cannot help: the program says so itself first,
// having asked as Qt will ask, before the application object is made.
#include <QByteArray>
#include <QList>

#include <functional>
#include <string>

namespace zp {

// What Qt will look for, read from the arguments and the environment as Qt
// reads them.
struct ScreenRequest {
    // The platforms Qt tries, in its order, without their arguments
    // ("xcb:foo" is "xcb"): -platform's, else QT_QPA_PLATFORM's, else Qt's
    // own choice ("wayland;xcb" where a Wayland session is named, "xcb").
    QList<QByteArray> platforms;
    // The X display: -display's, else DISPLAY's; empty for none.
    QByteArray xDisplay;
    bool xDisplayFromOption = false;
    QByteArray waylandDisplay;
};
ScreenRequest screenRequest(int argc, const char *const *argv);

// What the program writes on standard error (UTF-8) and ends with when Qt
// would find no screen to open its windows on; empty when Qt may go on,
// and when any other platform is asked for (its failure is Qt's to tell).
// `reachX` connects to an X display and says whether it takes this user;
// `hasPlugin` whether Qt has a plugin for a platform.
std::string whyNoScreen(const ScreenRequest &request, const std::function<bool(const QByteArray &)> &reachX,
                        const std::function<bool(const QByteArray &)> &hasPlugin);
// The same for this process, connecting for real.
std::string whyNoScreen(int argc, const char *const *argv);

// Whether the X display `name` takes a connection from this user. What the
// server says on refusing one is not written: the program says it in its
// own words.
bool xDisplayReachable(const QByteArray &name);

} // namespace zp
