#include "platform/widgets/display.h"

#include <QByteArray>
#include <QList>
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
    static constexpr const char *kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};

    explicit ScreenVariables(const std::vector<const char *> &values)
    {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            kept_.push_back({qEnvironmentVariableIsSet(kNames[i]), qgetenv(kNames[i])});
            const char *v = i < values.size() ? values[i] : nullptr;
            v ? qputenv(kNames[i], v) : qunsetenv(kNames[i]);
        }
    }
    ~ScreenVariables()
    {
        for (size_t i = 0; i < std::size(kNames); ++i)
            kept_[i].first ? qputenv(kNames[i], kept_[i].second) : qunsetenv(kNames[i]);
    }

private:
    std::vector<std::pair<bool, QByteArray>> kept_;
};

} // namespace

// Qt goes on where it has a platform to start on; where the only platforms
// it would try need a display that is not there, the program says why in
// Italian, naming the display and where it was named. A platform other than
// X's and Wayland's, or one asked for whose plugin is missing, is Qt's to
// judge.
TEST(Display, SaysWhyNoScreenAsQtWouldLook)
{
    const char *none = "non ne ha trovato nessuno (le variabili DISPLAY e WAYLAND_DISPLAY non sono impostate)";
    const char *waylandOnly = "la variabile DISPLAY non è impostata; lo schermo Wayland indicato dalla variabile "
                              "WAYLAND_DISPLAY (wayland-0) non può usarlo";
    const struct {
        // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE
        std::vector<const char *> variables;
        std::vector<const char *> args;
        bool waylandPlugin;
        const char *said; // "" for none
    } cases[] = {
        {{}, {}, false, none},
        {{"", "", "", ""}, {}, false, none},
        {{"offscreen"}, {}, false, ""},
        {{nullptr, ":0"}, {}, false, ""},
        {{nullptr, ":987"}, {}, false, "quello indicato dalla variabile DISPLAY (:987)"},
        // A display named on the command line, DISPLAY unset or another.
        {{}, {"-display", ":1"}, false, ""},
        {{nullptr, ":0"}, {"--display", ":1"}, false, ""},
        {{}, {"-display", ":987"}, false, "quello indicato dall'opzione -display (:987)"},
        {{nullptr, ":0"}, {"-display", ":987"}, false, "quello indicato dall'opzione -display (:987)"},
        {{nullptr, ":987"}, {"-display", ":2", "-display", ":0"}, false, ""},
        // X asked for, and no X display.
        {{"xcb"}, {}, false, none},
        {{}, {"-platform", "xcb"}, false, none},
        {{"offscreen"}, {"--platform", "xcb:nograb"}, false, none},
        {{nullptr, ":0"}, {"-platform", "xcb:nograb"}, false, ""},
        {{"xcb;offscreen"}, {}, false, ""},
        {{"xcb"}, {"-platform", "offscreen"}, false, ""},
        {{}, {"-platform", "vnc"}, false, ""},
        {{}, {"-platform"}, false, none},
        {{}, {"offscreen"}, false, none},
        // A Wayland session: Qt tries Wayland first, then X.
        {{nullptr, nullptr, "wayland-0"}, {}, false, waylandOnly},
        {{"xcb", nullptr, "wayland-0"}, {}, true, waylandOnly},
        {{nullptr, nullptr, "wayland-0"}, {}, true, ""},
        {{nullptr, ":0", "wayland-0"}, {}, false, ""},
        {{nullptr, nullptr, nullptr, "wayland"}, {}, false, none},
        {{nullptr, nullptr, nullptr, "wayland"}, {}, true, ""},
        {{nullptr, ":987", "wayland-0"}, {}, false, "quello indicato dalla variabile DISPLAY (:987)"},
        {{"wayland"}, {}, false, ""},
    };
    for (const auto &c : cases) {
        std::string trace;
        for (const char *v : c.variables)
            trace += std::string(v ? v : "-") + ' ';
        for (const char *a : c.args)
            trace += std::string(a) + ' ';
        SCOPED_TRACE(trace + (c.waylandPlugin ? "(Wayland plugin)" : ""));
        const ScreenVariables set(c.variables);
        std::vector<const char *> argv{"zelvano"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        QList<QByteArray> tried;
        const std::string said = whyNoScreen(
            screenRequest(int(argv.size()), argv.data()),
            [&](const QByteArray &name) {
                tried << name;
                return name == ":0" || name == ":1";
            },
            [&](const QByteArray &platform) { return c.waylandPlugin && platform == "wayland"; });
        if (!*c.said) {
            EXPECT_EQ(said, "");
            continue;
        }
        const QString text = QString::fromStdString(said);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.said))) << said;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Zelvano Pro non può essere avviato")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("Reinstallare il programma non risolve il problema.\n")));
        // Only a display named is tried.
        EXPECT_TRUE(!tried.contains(QByteArray())) << said;
    }
}
