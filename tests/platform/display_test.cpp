/*
 * Checks the sentence the program prints when no graphic screen can be used, without needing a
 * real one. Each case sets the environment and a command line, has `screenRequest` turn them into
 * a request, then passes that to `whyNoScreen` with a list of plugins and two probes that stand in
 * for the X server and the Wayland compositor. An empty answer means that Qt can start. The second
 * test first takes the answer of `whyNoScreen` and then holds `whyScreenLost` to it. The variables
 * belong to the whole process, so each case restores them before the next one sets its own.
 */
#include "platform/widgets/display.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zp;

namespace {

// Sets the variables Qt reads to choose its screen while it lives (nullptr:
// unset), and puts them back after.
class ScreenVariables
{
public:
    // The order is part of the cases: the values of a case are matched to these names by position,
    // and index 4 has a default of its own in the constructor.
    static constexpr const char *kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                             "XDG_RUNTIME_DIR"};

    // A list shorter than the names is allowed. {nullptr, ":0"} unsets QT_QPA_PLATFORM, sets
    // DISPLAY to :0, unsets the next two and leaves XDG_RUNTIME_DIR at /run/user/1; to unset that
    // one a case must give all five values, the last nullptr.
    explicit ScreenVariables(const std::vector<const char *> &values)
    {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            // Saved before the variable is changed. The flag is needed because qgetenv gives an
            // empty array both for an unset variable and for an empty one.
            kept_.push_back({qEnvironmentVariableIsSet(kNames[i]), qgetenv(kNames[i])});
            // The compositor's folder is there unless a case says otherwise.
            const char *v = i < values.size() ? values[i] : (i == 4 ? "/run/user/1" : nullptr);
            v ? qputenv(kNames[i], v) : qunsetenv(kNames[i]);
        }
    }
    ~ScreenVariables()
    {
        // Goes by the same index as the saving, so `kept_` must hold one entry for each name, in
        // the names' order.
        for (size_t i = 0; i < std::size(kNames); ++i)
            kept_[i].first ? qputenv(kNames[i], kept_[i].second) : qunsetenv(kNames[i]);
    }

private:
    std::vector<std::pair<bool, QByteArray>> kept_;
};

// With which plugin lists a case runs: without Wayland's, with it, or once with each where the
// answer must not depend on it.
enum class Plugin { Absent, Present, Either };

} // namespace

// Qt goes on where a platform it tries can start; where none can, the
// program says why in Italian, each platform tried with its reason, naming
// the display and where it was named. The X servers here are :0 and :1 with
// one screen and :2 with two; a compositor listens on wayland-1 alone.
TEST(Display, SaysWhyNoScreenAsQtWillTry)
{
    const char *none = "non ne ha trovato nessuno (le variabili DISPLAY e WAYLAND_DISPLAY non sono impostate)";
    // Expected where X alone is tried though a Wayland display is named: the Wayland plugin is
    // absent, or xcb was asked for.
    const char *waylandOnly = "la variabile DISPLAY non è impostata; lo schermo Wayland indicato dalla variabile "
                              "WAYLAND_DISPLAY (wayland-0) non può usarlo";
    // The closing full stop matters: it proves that no second reason follows. Where wayland alone
    // is asked for, the live X server on :0 is neither a way out nor mentioned.
    const char *noCompositor = "non riesce a collegarsi allo schermo Wayland indicato dalla variabile "
                               "WAYLAND_DISPLAY (wayland-0).";
    // For a session of type wayland that names no display: wayland-0 is looked for, and the probe
    // answers on wayland-1 alone.
    const char *noDefaultCompositor = "non trova lo schermo Wayland wayland-0, che Qt cerca quando la variabile "
                                      "WAYLAND_DISPLAY non è impostata; la variabile DISPLAY non è impostata.";
    // Has no closing full stop, as it is searched for inside a longer text.
    const char *dead = "non riesce a collegarsi allo schermo X indicato dalla variabile DISPLAY (:987)";
    // The rows also fix which setting wins. An option beats its variable: DISPLAY=:0 with -display
    // :987 fails on :987. Of several platforms one that can start is enough: "xcb;offscreen"
    // passes with no display, while "xcb" alone does not.
    const struct {
        // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE, XDG_RUNTIME_DIR
        std::vector<const char *> variables;
        std::vector<const char *> args;
        Plugin wayland;
        const char *said; // "" for none
    } cases[] = {
        {{}, {}, Plugin::Either, none},
        {{"", "", nullptr, ""}, {}, Plugin::Either, none},
        {{"offscreen"}, {}, Plugin::Either, ""},
        {{nullptr, ":0"}, {}, Plugin::Either, ""},
        {{nullptr, ":987"}, {}, Plugin::Either, dead},
        // A display named on the command line, DISPLAY unset or another.
        {{}, {"-display", ":1"}, Plugin::Either, ""},
        {{nullptr, ":0"}, {"--display", ":1"}, Plugin::Either, ""},
        {{}, {"-display", ":987"}, Plugin::Either, "allo schermo X indicato dall'opzione -display (:987)"},
        {{nullptr, ":0"}, {"-display", ":987"}, Plugin::Either, "indicato dall'opzione -display (:987)"},
        {{nullptr, ":987"}, {"-display", ":2", "-display", ":0"}, Plugin::Either, ""},
        // A live server asked for a screen it does not have.
        {{nullptr, ":0.5"},
         {},
         Plugin::Either,
         "lo schermo X indicato dalla variabile DISPLAY (:0.5) chiede lo schermo numero 5 di quel server, che ne ha 1"},
        {{nullptr, ":0"},
         {"-display", ":0.1"},
         Plugin::Either,
         "dall'opzione -display (:0.1) chiede lo schermo numero 1"},
        {{nullptr, ":2.1"}, {}, Plugin::Either, ""},
        // X asked for, and no X display.
        {{"xcb"}, {}, Plugin::Either, none},
        {{}, {"-platform", "xcb"}, Plugin::Either, none},
        {{"offscreen"}, {"--platform", "XCB:nograb"}, Plugin::Either, none},
        {{nullptr, ":0"}, {"-platform", "xcb:nograb"}, Plugin::Either, ""},
        {{nullptr, ":0"}, {"-platform", ":xcb"}, Plugin::Either, ""},
        {{"xcb;offscreen"}, {}, Plugin::Either, ""},
        {{"xcb"}, {"-platform", "offscreen"}, Plugin::Either, ""},
        {{}, {"-platform", "vnc"}, Plugin::Either, ""},
        {{}, {"-platform"}, Plugin::Either, none},
        {{}, {"offscreen"}, Plugin::Either, none},
        // A platform Qt has no plugin for, or none at all, asked for.
        {{nullptr, ":0"},
         {"-platform", "junk"},
         Plugin::Either,
         "la piattaforma grafica \"junk\", chiesta dall'opzione -platform, non è tra quelle installate in Qt"},
        {{"junk", ":0"}, {}, Plugin::Either, "\"junk\", chiesta dalla variabile QT_QPA_PLATFORM"},
        {{"junk;xcb", ":0"}, {}, Plugin::Either, ""},
        {{nullptr, ":0"}, {"-platform", ""}, Plugin::Either, "l'opzione -platform non indica nessuna piattaforma"},
        {{";:", ":0"}, {}, Plugin::Either, "la variabile QT_QPA_PLATFORM non indica nessuna piattaforma"},
        {{"wayland", ":0", "wayland-1"}, {}, Plugin::Absent, "\"wayland\", chiesta dalla variabile QT_QPA_PLATFORM"},
        {{"wayland", ":0", "wayland-1"}, {}, Plugin::Present, ""},
        {{"wayland", ":0", "wayland-0"}, {}, Plugin::Present, noCompositor},
        // A Wayland session: Qt tries Wayland first, then X.
        {{nullptr, nullptr, "wayland-0"}, {}, Plugin::Absent, waylandOnly},
        {{"xcb", nullptr, "wayland-0"}, {}, Plugin::Present, waylandOnly},
        {{nullptr, nullptr, "wayland-1"}, {}, Plugin::Present, ""},
        {{nullptr, nullptr, "/run/user/1/wayland-1", nullptr, nullptr}, {}, Plugin::Present, ""},
        {{nullptr, nullptr, "wayland-1", nullptr, nullptr},
         {},
         Plugin::Present,
         "(la variabile XDG_RUNTIME_DIR, la cartella dove cercarlo, non è impostata)"},
        {{nullptr, nullptr, "wayland-0"},
         {},
         Plugin::Present,
         "non riesce a collegarsi allo schermo Wayland indicato dalla variabile WAYLAND_DISPLAY (wayland-0); la "
         "variabile DISPLAY non è impostata."},
        {{nullptr, ":99", "wayland-0"},
         {},
         Plugin::Present,
         "WAYLAND_DISPLAY (wayland-0); non riesce a collegarsi allo schermo X indicato dalla variabile DISPLAY (:99)"},
        {{nullptr, ":0", "wayland-0"}, {}, Plugin::Either, ""},
        {{nullptr, nullptr, nullptr, "wayland"}, {}, Plugin::Absent, none},
        {{nullptr, nullptr, nullptr, "wayland"}, {}, Plugin::Present, noDefaultCompositor},
        {{nullptr, ":0.5", nullptr, "wayland"}, {}, Plugin::Present, "wayland-0, che Qt cerca"},
        {{nullptr, ":987", "wayland-0"}, {}, Plugin::Absent, dead},
    };
    for (const auto &c : cases) {
        // Names the case in a failure by its values; "-" marks an unset variable, which would
        // otherwise look like an empty one.
        std::string trace;
        for (const char *v : c.variables)
            trace += std::string(v ? v : "-") + ' ';
        for (const char *a : c.args)
            trace += std::string(a) + ' ';
        for (const bool present : {false, true}) {
            // A case marked Absent skips the run with the plugin and one marked Present the run
            // without it; Either skips neither.
            if ((c.wayland == Plugin::Absent && present) || (c.wayland == Plugin::Present && !present))
                continue;
            SCOPED_TRACE(trace + (present ? "(Wayland plugin)" : "(no Wayland plugin)"));
            // Must be made before the request and outlive `whyNoScreen`: neither call is handed
            // the variables, so the environment is their one way in.
            const ScreenVariables set(c.variables);
            // The program's name takes place 0, as in main, so the options of the case start at 1.
            // The pointers are borrowed from the case, and no null ends the list: the count is
            // passed instead.
            std::vector<const char *> argv{"zelvano"};
            argv.insert(argv.end(), c.args.begin(), c.args.end());
            QList<QByteArray> plugins{"xcb", "offscreen", "minimal", "vnc"};
            if (present)
                plugins << "wayland"
                        << "wayland-egl";
            // Filled by both probes through a reference, and new for each run, so the check at the
            // end sees the displays of this run alone.
            QList<QByteArray> tried;
            const DisplayProbes probes{
                [&](const QByteArray &name) {
                    tried << name;
                    const QList<QByteArray> parts = name.split('.');
                    // ":0.5" splits into server ":0" and screen 5. That server is up with one
                    // screen, so screen 5 is missing, while ":2.1" asks for the second of two and
                    // is found. ":987" is down and has no screens.
                    const int screens = parts.first() == ":2" ? 2 : 1;
                    const bool up = parts.first() == ":0" || parts.first() == ":1" || parts.first() == ":2";
                    return XScreen{up, parts.size() > 1 ? parts[1].toInt() : 0, up ? screens : 0};
                },
                [&](const QByteArray &socket) {
                    tried << socket;
                    // The probe is given a full path, so this also checks how it is built:
                    // wayland-1 is joined to the folder in XDG_RUNTIME_DIR, while a name that is
                    // already a path is used as it stands, even with that variable unset.
                    return socket == "/run/user/1/wayland-1";
                }};
            const std::string said = whyNoScreen(screenRequest(int(argv.size()), argv.data()), plugins, probes);
            // Where Qt can start the text must be wholly empty; the checks below are for a
            // refusal.
            if (!*c.said) {
                EXPECT_EQ(said, "");
                continue;
            }
            const QString text = QString::fromStdString(said);
            // A case may give just a fragment, so the fixed opening and ending are checked apart.
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.said))) << said;
            EXPECT_TRUE(text.startsWith(QStringLiteral("Zelvano Pro non può essere avviato")));
            EXPECT_TRUE(text.endsWith(QStringLiteral("Reinstallare il programma non risolve il problema.\n")));
            // Two lines, each ended: the reason, then the advice. A reason that brought its own
            // line break would fail here.
            EXPECT_EQ(text.count(QLatin1Char('\n')), 2) << said;
            // Only a display named is tried.
            EXPECT_TRUE(!tried.contains(QByteArray())) << said;
        }
    }
}

// A screen lost while Qt started on it is said as the look would say it
// now; where the look now finds one, the sentence says what failed, in the
// same shape.
TEST(Display, SaysAScreenLostDuringTheStart)
{
    const struct {
        // DISPLAY, WAYLAND_DISPLAY; whether a server or a compositor is there now
        std::vector<const char *> variables;
        // One flag answers for X and Wayland alike: the probes below ignore which server or socket
        // is asked for.
        bool up;
    } cases[] = {
        {{nullptr, ":0"}, true},
        {{nullptr, ":0"}, false},
        {{nullptr, ":0.1"}, true},
        {{nullptr, nullptr, "wayland-1"}, true},
        {{nullptr, nullptr, "wayland-1"}, false},
        {{nullptr, ":0", "wayland-1"}, false},
    };
    const QList<QByteArray> plugins{"xcb", "wayland", "offscreen"};
    for (const auto &c : cases) {
        const ScreenVariables set(c.variables);
        SCOPED_TRACE(qgetenv("DISPLAY").toStdString() + ' ' + qgetenv("WAYLAND_DISPLAY").toStdString()
                     + (c.up ? " up" : " gone"));
        const DisplayProbes probes{[&](const QByteArray &name) {
                                       const QList<QByteArray> parts = name.split('.');
                                       // With a server up there is one screen, so ":0.1" is still
                                       // refused: screen 1 does not exist there.
                                       return XScreen{c.up, parts.size() > 1 ? parts[1].toInt() : 0, c.up ? 1 : 0};
                                   },
                                   [&](const QByteArray &) { return c.up; }};
        const char *argv[] = {"zelvano"};
        const ScreenRequest request = screenRequest(1, argv);
        // The look as it is now, through the same probes that `whyScreenLost` gets, so the two
        // texts can be compared word for word.
        const std::string now = whyNoScreen(request, plugins, probes);
        for (const auto &[loss, what] :
             {std::pair{ScreenLoss::PlatformFailed, "Qt non è riuscito ad aprire lo schermo"},
              std::pair{ScreenLoss::ConnectionBroke, "il collegamento allo schermo si è interrotto durante l'avvio"}}) {
            const std::string lost = whyScreenLost(request, plugins, loss, probes);
            // A reason found now comes before the kind of loss: both kinds must then give the very
            // same text. This holds for the servers that are gone and for ":0.1".
            if (!now.empty()) {
                EXPECT_EQ(lost, now);
                continue;
            }
            // Reached where the screen answers again, as with ":0" up. The whole text is compared,
            // and the kind of loss changes nothing but the words put in for %1.
            EXPECT_EQ(QString::fromStdString(lost),
                      QStringLiteral("Zelvano Pro non può essere avviato: è un programma a finestre e ha bisogno di "
                                     "uno schermo grafico, ma %1.\nAvviarlo di nuovo; se il problema si ripete, "
                                     "controllare che lo schermo sia acceso e che questo utente possa usarlo. "
                                     "Reinstallare il programma non risolve il problema.\n")
                          .arg(QString::fromUtf8(what)));
        }
    }
}
