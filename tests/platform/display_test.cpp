#include "platform/widgets/display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <vector>

using namespace zp;

// The program starts Qt only with a platform named or a display to connect
// to; an empty variable names nothing. Without either it says so in Italian.
TEST(Display, StartsOnlyWithAPlatformOrADisplay)
{
    const char *const names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    struct Kept {
        bool set;
        QByteArray value;
    };
    std::vector<Kept> kept;
    for (const char *name : names)
        kept.push_back({qEnvironmentVariableIsSet(name), qgetenv(name)});
    const struct {
        const char *platform, *display, *wayland;
        std::vector<const char *> args;
        bool can;
    } cases[] = {
        {nullptr, nullptr, nullptr, {"zelvano"}, false},
        {"", "", "", {"zelvano"}, false},
        {"offscreen", nullptr, nullptr, {"zelvano"}, true},
        {nullptr, ":0", nullptr, {"zelvano"}, true},
        {nullptr, nullptr, "wayland-0", {"zelvano"}, true},
        {nullptr, nullptr, nullptr, {"zelvano", "-platform", "offscreen"}, true},
        {nullptr, nullptr, nullptr, {"zelvano", "--platform", "vnc"}, true},
        // An option without its value names no platform.
        {nullptr, nullptr, nullptr, {"zelvano", "-platform"}, false},
        {nullptr, nullptr, nullptr, {"zelvano", "offscreen"}, false},
    };
    for (const auto &c : cases) {
        const char *const values[] = {c.platform, c.display, c.wayland};
        for (int i = 0; i < 3; ++i)
            values[i] ? qputenv(names[i], values[i]) : qunsetenv(names[i]);
        EXPECT_EQ(displayCanBeHad(int(c.args.size()), c.args.data()), c.can)
            << (c.platform ? c.platform : "-") << ' ' << (c.display ? c.display : "-") << ' '
            << (c.wayland ? c.wayland : "-") << ' ' << c.args.back();
    }
    for (int i = 0; i < 3; ++i)
        kept[i].set ? qputenv(names[i], kept[i].value) : qunsetenv(names[i]);
    const QString said = QString::fromUtf8(kNoDisplayMessage);
    EXPECT_TRUE(said.contains(QStringLiteral("schermo grafico")));
    EXPECT_TRUE(said.contains(QStringLiteral("Reinstallare il programma non risolve il problema")));
}
