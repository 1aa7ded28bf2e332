#pragma once
// Whether the program has a screen to open its windows on. Without one Qt
// stops the program with an abort and an English message that suggests
// reinstalling it, which cannot help: the program says so itself first.

namespace zp {

// True when Qt is named a platform (QT_QPA_PLATFORM, or -platform among the
// arguments) or has a display to connect to (DISPLAY, WAYLAND_DISPLAY);
// called before the application object is made.
bool displayCanBeHad(int argc, const char *const *argv);

// What the program writes on standard error when there is none, in UTF-8.
extern const char kNoDisplayMessage[];

// While it lives (around the making of the application object), a display
// named but not reachable (a server that is not running, or refuses this
// user) is said in Italian and the program ends with an error instead of
// Qt's abort. Any other failure of the platform is left to Qt's own
// message: a broken installation is one that reinstalling may mend.
class UnreachableDisplayWatch
{
public:
    UnreachableDisplayWatch();
    ~UnreachableDisplayWatch();
    UnreachableDisplayWatch(const UnreachableDisplayWatch &) = delete;
    UnreachableDisplayWatch &operator=(const UnreachableDisplayWatch &) = delete;
};

} // namespace zp
