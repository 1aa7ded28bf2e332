// A key types what the keyboard map in force at its press gives, after any
// change of the map a desktop makes while the program runs. A letter the
// map has no key for is typed as remote desktops, on-screen keyboards and
// xdotool type it: the sender lends a spare key the letter for the one
// press and gives the map back right after. The box keeps every letter
// typed so however late Qt reads the lent map, or on a busy machine at
// worst misses one: never another letter.
#include "declfixture.h"
#include "support/realdisplay.h"
#include "toolkit/declarationnames.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <thread>
#include <xcb/xcb.h>

namespace zp {
namespace {

// A change of the map as a desktop makes it (a shell command), keys
// xdotool presses or types, or a key lent twice unseen (below).
struct Step {
    enum { Shell, Xdotool, LentTwiceUnseen } kind;
    QStringList what;
};

Step shell(const QString &command)
{
    return {Step::Shell, {QStringLiteral("-c"), command}};
}

Step xdotool(const QStringList &arguments)
{
    return {Step::Xdotool, arguments};
}

// With the server held, so that no one else reads the map meanwhile, a
// spare key lent "ù" is pressed, then lent "ò" and pressed again, on
// `window`; the key is given back after. Whoever reads the map later reads
// the second loan: the first press's text is then known to no one.
bool lendTwiceUnseen(xcb_window_t window)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_keycode_t spare = 8;
    const auto lend = [&](xcb_keysym_t letter) {
        const xcb_keysym_t both[] = {letter, letter};
        xcb_change_keyboard_mapping(c, 1, spare, 2, both);
    };
    const auto press = [&](xcb_timestamp_t time) {
        xcb_key_press_event_t k{};
        k.response_type = XCB_KEY_PRESS;
        k.detail = spare;
        k.time = time;
        k.root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        k.event = window;
        k.same_screen = 1;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_KEY_PRESS, reinterpret_cast<const char *>(&k));
    };
    xcb_grab_server(c);
    lend(0xf9); // ù
    press(1000);
    lend(0xf2); // ò
    press(1001);
    xcb_ungrab_server(c);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QTest::qWait(500);
    lend(XCB_NO_SYMBOL);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const bool done = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return done;
}

struct Row {
    const char *name;
    std::vector<Step> steps;
    // What real keys type, always, and what letters lent type: each kept on
    // an idle machine; on a busy one (or with busy loops beside) each kept
    // or missing, none another, while every real key types its own.
    QString keys, lent;
    bool busy = false;
    // Letters the program knows it left out, and says so once the keys are
    // still.
    int leftOut = 0;
};

const QString us = QStringLiteral("setxkbmap us");
const QString italianLoaded = QStringLiteral("setxkbmap it -print | xkbcomp - \"$DISPLAY\"");

Step keys(const QString &names)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")}
                   + names.split(u' '));
}

Step type(const QString &text, const QString &delay = QStringLiteral("40"))
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), delay, text});
}

const std::vector<Row> rows = {
    // None of the accented letters has a key of the US map: xdotool lends
    // one for each, Latin-1's and Unicode's symbols alike.
    {"LentLetters", {type(u"Zùccò abùc ășț"_qs)}, {}, u"Zùccò abùc ășț"_qs},
    // A map loaded whole, as desktops and remote desktops load one: AltGr's
    // level, Shift's, and letters the Italian map lacks.
    {"AltGrAfterALoadedMap",
     {shell(us), shell(italianLoaded),
      keys(QStringLiteral("ISO_Level3_Shift+ograve ISO_Level3_Shift+egrave ISO_Level3_Shift+agrave "
                          "ISO_Level3_Shift+e space ograve egrave shift+ograve")),
      type(u" Łódź ășț"_qs)},
     u"@[#€ òèç"_qs,
     u" Łódź ășț"_qs},
    {"UsAfterALoadedMap",
     {shell(italianLoaded), shell(us), keys(QStringLiteral("shift+2 semicolon bracketleft")), type(u" Zùccò ășț"_qs)},
     u"@;["_qs,
     u" Zùccò ășț"_qs},
    // A key a core request changed, then whole maps.
    {"CoreChangeThenNewMaps",
     {shell(us), shell(QStringLiteral("xmodmap -e 'keycode 34 = a A'")), shell(QStringLiteral("setxkbmap it")),
      keys(QStringLiteral("egrave egrave shift+egrave")), shell(us), keys(QStringLiteral("bracketleft")),
      type(u" Zùccò ășț"_qs)},
     u"èèé["_qs,
     u" Zùccò ășț"_qs},
    // Qt reads the second loan for the first press: that press types
    // nothing rather than "ò".
    {"LentTwiceUnseen", {{Step::LentTwiceUnseen, {}}}, u"ò"_qs, {}, false, 1},
    {"LentLettersOnABusyMachine",
     {type(u"Zùccò zoë Łódź Nguyễn ășț Forlì Nicolò"_qs, QStringLiteral("20"))},
     {},
     u"Zùccò zoë Łódź Nguyễn ășț Forlì Nicolò"_qs,
     true},
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

// What the real keys of the US map type of `text`.
QString realKeys(const QString &text)
{
    QString ascii;
    for (const QChar c : text)
        if (c.unicode() < 0x80)
            ascii += c;
    return ascii;
}

// Whether `got` is `typed` with some letters missing, none other.
bool missingAtMost(const QString &got, const QString &typed)
{
    qsizetype at = 0;
    for (const QChar c : got) {
        at = typed.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

class BorrowedKeyTest : public DeclarationTest, public ::testing::WithParamInterface<Row>
{ };

// The run on an X server: the surname box of "Cumulo", opened as from the
// main list.
TEST_P(BorrowedKeyTest, Types)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "runs on an X server, from BorrowedKeys.OnAnXServer";
    const Row &row = GetParam();
    DeclarationWindow *w = open(declarationname::combined.window());
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit *surname = edit(w, QStringLiteral("txtCognome"));
    ASSERT_TRUE(surname);
    QTest::mouseClick(surname, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([surname] { return surname->hasFocus(); }, 5000));
    std::vector<pid_t> loops;
    if (row.busy)
        for (unsigned i = 0; i < 2 * std::max(1u, std::thread::hardware_concurrency()); ++i)
            loops.push_back(startChild({"/bin/sh", "-c", "while :; do :; done"}));
    // The tools read their arguments as UTF-8 whatever the user's locale.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8"));
    for (const Step &step : row.steps) {
        if (step.kind == Step::LentTwiceUnseen) {
            ASSERT_TRUE(lendTwiceUnseen(xcb_window_t(w->windowHandle()->winId())));
            continue;
        }
        const QString tool =
            step.kind == Step::Shell ? QStringLiteral("/bin/sh") : QStandardPaths::findExecutable("xdotool");
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(tool, step.what);
        ASSERT_TRUE(run.waitForStarted()) << tool.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&run] { return run.state() == QProcess::NotRunning; }, 30000));
        ASSERT_EQ(run.exitCode(), 0) << step.what.join(u' ').toStdString() << ": "
                                     << run.readAllStandardError().toStdString();
    }
    const QString typed = row.keys + row.lent;
    const bool all = QTest::qWaitFor([surname, &typed] { return surname->text() == typed; }, 3000);
    for (const pid_t pid : loops)
        ::kill(pid, SIGKILL);
    for (const pid_t pid : loops)
        ::waitpid(pid, nullptr, 0);
    const QString got = surname->text();
    double load = 0;
    if (row.busy || (::getloadavg(&load, 1) == 1 && load > std::thread::hardware_concurrency())) {
        std::printf("kept %d of %d letters: %s\n", int(got.size()), int(typed.size()), qPrintable(got));
        EXPECT_TRUE(got.startsWith(row.keys) && realKeys(got) == realKeys(typed) && missingAtMost(got, typed))
            << got.toStdString() << " (" << got.size() << " of " << typed.size() << ")";
    } else
        EXPECT_TRUE(all) << got.toStdString();
    // A letter left out is said, once; nothing is said where none was.
    const QString leftOut = u"Una lettera digitata non è stata inserita"_qs;
    if (row.leftOut > 0) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !fake.messages.isEmpty(); }, 3000));
        EXPECT_EQ(fake.messages.size(), 1);
        EXPECT_TRUE(fake.lastText().startsWith(leftOut)) << fake.lastText().toStdString();
    } else if (got.size() == typed.size())
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
    else {
        // On a busy machine the watch may have left some out, and says how
        // many; Qt alone leaves a press without text in silence.
        QTest::qWait(1500);
        EXPECT_LE(fake.messages.size(), 1);
        for (const RecordedMessage &said : fake.messages)
            EXPECT_EQ(said.title, u"Zelvano Pro - Lettera non inserita"_qs) << said.text.toStdString();
    }
}

class BorrowedKeys : public ::testing::TestWithParam<Row>
{ };

TEST_P(BorrowedKeys, OnAnXServer)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "run from the offscreen tests";
    for (const char *tool : {"xdotool", "setxkbmap", "xkbcomp", "xmodmap"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (make deps installs it)";
    const FramedRun run =
        runUnderWindowManager(QStringLiteral("Rows/BorrowedKeyTest.Types/") + QString::fromLatin1(GetParam().name));
    if (!run.skipped.empty())
        GTEST_SKIP() << run.skipped;
    EXPECT_TRUE(run.passed()) << run.said;
}

const auto rowName = [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Rows, BorrowedKeyTest, ::testing::ValuesIn(rows), rowName);
INSTANTIATE_TEST_SUITE_P(Rows, BorrowedKeys, ::testing::ValuesIn(rows), rowName);

} // namespace
} // namespace zp
