// A key types what the keyboard map in force at its press gives, after any
// change of the map a desktop makes while the program runs. A letter the
// map has no key for is typed as remote desktops, on-screen keyboards and
// xdotool type it: the sender lends a spare key the letter for the one
// press and gives the map back right after. The box keeps every letter
// typed so however late Qt reads the lent map, or on a busy machine leaves
// some out: never another letter, and never in silence. The window says
// how many, beside the box, without taking a key.
#include "declfixture.h"
#include "platform/widgets/keywatch.h"
#include "platform/widgets/lostletters.h"
#include "platform/widgets/xcbxkb.h"
#include "support/realdisplay.h"
#include "toolkit/declarationnames.h"

#include <QAbstractNativeEventFilter>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <linux/sockios.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace zp {
namespace {

// A change of the map as a desktop makes it (a shell command), keys
// xdotool presses or types, loans made with the server held (below), or a
// wait until the window says a loss.
struct Step {
    enum {
        Shell,
        Xdotool,
        LentTwiceUnseen,
        LoansUnread,
        MarkHeld,
        UntilSaid,
        LoansQtReadsLate,
        PressesPastTheList
    } kind;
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

// The test's own connection to the program's server, sending key presses
// to `window` as the server would and lending a spare key letters.
class Sender
{
public:
    explicit Sender(xcb_window_t window)
        : c_(xcb_connect(nullptr, nullptr))
        , window_(window)
    { }
    ~Sender() { xcb_disconnect(c_); }
    Sender(const Sender &) = delete;
    Sender &operator=(const Sender &) = delete;

    static constexpr xcb_keycode_t kSpare = 8;

    void lend(xcb_keysym_t letter)
    {
        const xcb_keysym_t both[] = {letter, letter};
        xcb_change_keyboard_mapping(c_, 1, kSpare, 2, both);
    }
    void press(xcb_keycode_t key, xcb_timestamp_t time)
    {
        xcb_key_press_event_t k{};
        k.response_type = XCB_KEY_PRESS;
        k.detail = key;
        k.time = time;
        k.root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        k.event = window_;
        k.same_screen = 1;
        xcb_send_event(c_, 0, window_, XCB_EVENT_MASK_KEY_PRESS, reinterpret_cast<const char *>(&k));
    }
    // The first event of the keyboard extension.
    std::uint8_t xkbEvent()
    {
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
            xcb_query_extension_reply(c_, xcb_query_extension(c_, 9, "XKEYBOARD"), nullptr), &std::free);
        return reply && reply->present ? reply->first_event : 0;
    }
    int fd() const { return xcb_get_file_descriptor(c_); }
    void hold() { xcb_grab_server(c_); }
    void letGo() { xcb_ungrab_server(c_); }
    // Once the server has done all asked so far.
    bool sync()
    {
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        return !xcb_connection_has_error(c_);
    }
    // The key whose first symbol is `symbol`; 0 for none.
    xcb_keycode_t keyOf(xcb_keysym_t symbol)
    {
        const xcb_setup_t *setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
            xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, std::uint8_t(count)),
                                           nullptr),
            &std::free);
        if (!map)
            return 0;
        const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int k = 0; k < count; ++k)
            if (symbols[k * map->keysyms_per_keycode] == symbol)
                return xcb_keycode_t(setup->min_keycode + k);
        return 0;
    }

private:
    xcb_connection_t *c_;
    xcb_window_t window_;
};

// With the server held, so that no one else reads the map meanwhile, a
// spare key lent "ù" is pressed, then lent "ò" and pressed again, on
// `window`; the key is given back after. Whoever reads the map later reads
// the second loan: the first press's text is then known to no one.
bool lendTwiceUnseen(xcb_window_t window)
{
    Sender x(window);
    x.hold();
    x.lend(0xf9); // ù
    x.press(Sender::kSpare, 1000);
    x.lend(0xf2); // ò
    x.press(Sender::kSpare, 1001);
    x.letGo();
    x.sync();
    QTest::qWait(500);
    x.lend(XCB_NO_SYMBOL);
    return x.sync();
}

// Round after round, with the server held: a spare key lent "ł" is
// pressed and given back, then the real key "a" pressed; the next round
// once the program has dealt with both. No one could read the loan, so each
// "ł" is left out and said, whatever the load; each "a" follows a change of
// the map Qt has just read, so it is kept only by a watch that waits for
// its word on it (one that does not drops one "a" or another, most rounds).
constexpr int kRounds = 20;

bool lendUnread(xcb_window_t window, const std::function<int()> &decided)
{
    Sender x(window);
    const xcb_keycode_t a = x.keyOf('a');
    if (a == 0)
        return false;
    for (int round = 0; round < kRounds; ++round) {
        x.hold();
        x.lend(0x1b3); // ł
        x.press(Sender::kSpare, xcb_timestamp_t(2000 + 10 * round));
        x.lend(XCB_NO_SYMBOL);
        x.press(a, xcb_timestamp_t(2001 + 10 * round));
        x.letGo();
        if (!x.sync() || !QTest::qWaitFor([&] { return decided() >= 2 * (round + 1); }, 10000))
            return false;
    }
    return true;
}

// Whether the thread `tid` of this process sleeps.
bool asleep(pid_t tid)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(')');
    return name >= 0 && line.mid(name + 2, 1) == "S";
}

// A round on the program's thread: once Qt has read a change of the map
// lending the spare key a letter, the server is held before the next event
// Qt reads, so that the mark Qt's connection then sends the watch for that
// reading waits in the server, and the real key "a" is pressed meanwhile.
// The server is let go once the program's thread sleeps: waiting for the
// watch's word on the "a", or done with it, where the "a" has reached its
// window by then. A watch that waits keeps the "a"; one that does not drops
// it, whatever the load. Where Qt's thread waits on the server first (it
// asked something), the round proves nothing, and another is made.
class HeldMark : public QObject, public QAbstractNativeEventFilter
{
public:
    HeldMark(Sender &x, xcb_keycode_t a)
        : x_(x)
        , a_(a)
        , xkbEvent_(x.xkbEvent())
    {
        qApp->installNativeEventFilter(this);
        qApp->installEventFilter(this);
    }
    ~HeldMark() override
    {
        qApp->removeNativeEventFilter(this);
        if (letGo_.joinable())
            letGo_.join();
    }

    // The next change of the map is the round's.
    void arm(xcb_timestamp_t time)
    {
        if (letGo_.joinable())
            letGo_.join();
        time_ = time;
        reached_ = false;
        stage_ = Stage::Lent;
    }
    // Once the server is let go: whether the "a" was judged while it was held.
    bool clean()
    {
        if (letGo_.joinable())
            letGo_.join();
        return clean_;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const std::uint8_t *>(message);
        if (stage_ == Stage::Lent && (e[0] & 0x7f) == xkbEvent_ && e[1] == XCB_XKB_MAP_NOTIFY)
            stage_ = Stage::Read;
        else if (stage_ == Stage::Read) {
            stage_ = Stage::Held;
            x_.hold();
            x_.press(a_, time_);
            x_.sync();
            letGo_ = std::thread([this, self = pid_t(::gettid())] {
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                int sleeping = 0;
                while (sleeping < 3 && std::chrono::steady_clock::now() < until) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    sleeping = asleep(self) ? sleeping + 1 : 0;
                }
                clean_ = reached_ && sleeping == 3;
                x_.letGo();
                x_.sync();
            });
        }
        return false;
    }

    bool eventFilter(QObject *receiver, QEvent *e) override
    {
        if (stage_ == Stage::Held && e->type() == QEvent::KeyPress && receiver->isWindowType()
            && static_cast<QKeyEvent *>(e)->nativeScanCode() == a_)
            reached_ = true;
        return false;
    }

private:
    enum class Stage { Idle, Lent, Read, Held };
    Sender &x_;
    const xcb_keycode_t a_;
    const std::uint8_t xkbEvent_;
    xcb_timestamp_t time_ = 0;
    Stage stage_ = Stage::Idle;
    std::atomic<bool> reached_ = false, clean_ = false;
    std::thread letGo_;
};

constexpr int kHeldRounds = 3;
// Letters of no key of the US map: ł ą ę.
constexpr xcb_keysym_t kLetters[] = {0x1b3, 0x1b1, 0x1ea};

// The rounds made until kHeldRounds were clean; 0 where they could not be.
int pressWhileMarkHeld(xcb_window_t window, const std::function<int()> &decided)
{
    Sender x(window);
    const xcb_keycode_t a = x.keyOf('a');
    if (a == 0 || x.xkbEvent() == 0)
        return 0;
    int round = 0;
    {
        HeldMark held(x, a);
        for (int clean = 0; clean < kHeldRounds; ++round) {
            if (round == 4 * kHeldRounds)
                return 0;
            held.arm(xcb_timestamp_t(3000 + round));
            x.lend(kLetters[round % 3]);
            if (!x.sync() || !QTest::qWaitFor([&] { return decided() >= round + 1; }, 10000))
                return 0;
            clean += held.clean() ? 1 : 0;
        }
    }
    x.lend(XCB_NO_SYMBOL);
    return x.sync() ? round : 0;
}

// Whether `fd` is a connection to an X server.
bool toXServer(int fd)
{
    struct stat st { };
    sockaddr_un peer{};
    socklen_t size = sizeof peer;
    if (::fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)
        || ::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &size) != 0 || peer.sun_family != AF_UNIX
        || size <= offsetof(sockaddr_un, sun_path))
        return false;
    // An abstract address begins with a zero byte.
    return std::string(peer.sun_path, size - offsetof(sockaddr_un, sun_path)).find("/.X11-unix/X") != std::string::npos;
}

// Qt's connection to the X server.
int qtConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() ? xcb_get_file_descriptor(x11->connection()) : -1;
}

// The key watch's connection: this process's one to the X server besides
// Qt's and `own`; -1 where there is not exactly one.
int watchConnection(int own)
{
    int found = -1, count = 0;
    const QStringList fds =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : fds) {
        const int fd = name.toInt();
        if (fd != own && fd != qtConnection() && toXServer(fd)) {
            found = fd;
            ++count;
        }
    }
    return count == 1 ? found : -1;
}

// The bytes this process wrote to the socket `fd` that the other end has
// not read yet.
int unread(int fd)
{
    int bytes = 0;
    return ::ioctl(fd, SIOCOUTQ, &bytes) == 0 ? bytes : -1;
}

// The bytes waiting to be read from the socket `fd`.
int waiting(int fd)
{
    int bytes = 0;
    return ::ioctl(fd, SIOCINQ, &bytes) == 0 ? bytes : -1;
}

// The thread of this process named `name`; 0 for none.
pid_t threadNamed(const QByteArray &name)
{
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return pid_t(tid.toInt());
    }
    return 0;
}

// Once `done`, checked every two milliseconds for at most ten seconds, the
// program's thread handling no event meanwhile: Qt reads nothing new.
bool until(const std::function<bool()> &done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The letters kLetters lent in turn to a spare key, each loan pressed, Qt
// reading none of them before the key is given back after the last: the
// program's thread handles no event meanwhile. The server is held from each
// loan until the watch has asked it for the lent key, and the next change
// waits until the watch is done reading. So the watch knows
// the text of every press and Qt only the key given back, whatever the
// load, and the box holds the letters only where the watch's reading types
// them; each press, all at one server time, judged by its own loan.
bool lendForTheWatchAlone(xcb_window_t window, const std::function<int()> &decided)
{
    Sender x(window);
    const int watch = watchConnection(x.fd());
    if (watch < 0)
        return false;
    // Until the watch's connection has been quiet for half a second, more
    // than any busy machine keeps a waiting thread from running: a change
    // of the spare key from no letter, or back to none, has the watch read
    // the whole map, with several requests.
    const auto settled = [&] {
        int quiet = 0;
        return x.sync() && until([&] {
                   quiet = unread(watch) == 0 && waiting(watch) == 0 ? quiet + 1 : 0;
                   return quiet == 250;
               });
    };
    // The first loan is made and given back before the rounds, as a
    // change made while the watch reads would cut its reading short.
    x.lend(kLetters[0]);
    x.lend(XCB_NO_SYMBOL);
    if (!settled())
        return false;
    for (int round = 0; round < 3; ++round) {
        if (!until([watch] { return unread(watch) == 0; }))
            return false;
        x.hold();
        x.lend(kLetters[round]);
        x.press(Sender::kSpare, 5000);
        if (!x.sync() || !until([watch] { return unread(watch) > 0; }))
            return false;
        x.letGo();
        if (!settled())
            return false;
    }
    // Given back, and read by the watch, before Qt reads any of it: the
    // watch's word then waits on nothing but Qt's own marks.
    x.lend(XCB_NO_SYMBOL);
    return settled() && QTest::qWaitFor([&] { return decided() >= 3; }, 10000);
}

// More presses than the program keeps waiting for the watch's word.
constexpr int kPastTheList = int(KeyWatch::kKept) + 100;

// With the server held, a spare key lent "ł" is pressed kPastTheList
// times and given back: no one read the loan. Qt's connection reads every
// press before the program's thread handles the first, so the oldest are
// forgotten before they reach their window.
bool pressPastTheList(xcb_window_t window)
{
    Sender x(window);
    const int qt = qtConnection();
    const pid_t reader = threadNamed("QXcbEventQueue");
    if (qt < 0 || reader == 0)
        return false;
    x.hold();
    x.lend(kLetters[0]);
    for (int i = 0; i < kPastTheList; ++i)
        x.press(Sender::kSpare, xcb_timestamp_t(6000 + i));
    x.lend(XCB_NO_SYMBOL);
    x.letGo();
    // Qt's reader has taken every event: none waits on its connection, and
    // it sleeps.
    int sleeping = 0;
    return x.sync() && until([&] {
               sleeping = waiting(qt) == 0 && asleep(reader) ? sleeping + 1 : 0;
               return sleeping == 3;
           });
}

struct Row {
    const char *name;
    std::vector<Step> steps;
    // What real keys type first, always kept; then what is typed through
    // loans too, each letter lent kept on an idle machine, and on a busy
    // one (or with busy loops beside) kept or said, never another.
    QString keys, lent;
    bool busy = false;
    // What the box holds whatever the load, where that is known.
    std::optional<QString> held = {};
    // Its loans come too fast for every one to be kept even on an idle
    // machine: each kept or said.
    bool tooFast = false;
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
    // nothing rather than "ò", and is said.
    {"LentTwiceUnseen", {{Step::LentTwiceUnseen, {}}}, {}, u"ùò"_qs, false, u"ò"_qs},
    {"LoansNoOneCouldRead",
     {{Step::LoansUnread, {}}},
     {},
     u"ła"_qs.repeated(kRounds),
     false,
     u"a"_qs.repeated(kRounds)},
    // A real key pressed while the watch cannot yet have Qt's reading of a
    // loan: kept by waiting for the watch.
    {"WaitsForTheWatch", {{Step::MarkHeld, {}}}, {}, {}},
    // The keys typed once a loss is said land in the box, none taken by
    // the saying.
    {"TypesOnAfterALoss",
     {{Step::LentTwiceUnseen, {}}, {Step::UntilSaid, {}}, type(QStringLiteral(" mario rossi"))},
     {},
     u"ùò mario rossi"_qs,
     false,
     u"ò mario rossi"_qs},
    // Loans as fast as xdotool makes them: more presses than the program
    // handles at once pile up before the first reaches the box.
    {"FastLoans", {type(u"ł"_qs.repeated(120), QStringLiteral("0"))}, {}, u"ł"_qs.repeated(120), false, {}, true},
    // Loans Qt reads only once the key is given back, the watch having read
    // each first, the spare key pressed at one server time through them:
    // the box holds the letters by the watch's reading, each press judged
    // once, by its own loan.
    {"TypesWhatTheWatchRead", {{Step::LoansQtReadsLate, {}}}, {}, u"łąę"_qs, false, u"łąę"_qs},
    // More presses than the program keeps waiting reach Qt at once: those
    // forgotten before they reach the box are said too.
    {"PastThePendingList", {{Step::PressesPastTheList, {}}}, {}, u"ł"_qs.repeated(kPastTheList), false, QString()},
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

// How many letters `window` says it left out of `box`.
int said(QWidget *window, QWidget *box)
{
    const LostLettersNotice *notice = window->findChild<LostLettersNotice *>();
    if (!notice)
        return 0;
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->box(), box);
    EXPECT_EQ(notice->text(), lostLettersSentence(notice->count()));
    return notice->count();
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
    // What rounds of a number known only as they run typed, each key kept.
    QString roundsTyped;
    std::optional<QString> held = row.held;
    const auto decided = [w, surname] { return int(surname->text().size()) + said(w, surname); };
    for (const Step &step : row.steps) {
        const auto window = xcb_window_t(w->windowHandle()->winId());
        if (step.kind == Step::LentTwiceUnseen) {
            ASSERT_TRUE(lendTwiceUnseen(window));
            continue;
        }
        if (step.kind == Step::LoansUnread) {
            ASSERT_TRUE(lendUnread(window, decided)) << surname->text().toStdString();
            continue;
        }
        if (step.kind == Step::LoansQtReadsLate) {
            ASSERT_TRUE(lendForTheWatchAlone(window, decided)) << surname->text().toStdString();
            continue;
        }
        if (step.kind == Step::PressesPastTheList) {
            ASSERT_TRUE(pressPastTheList(window));
            continue;
        }
        if (step.kind == Step::MarkHeld) {
            const int rounds = pressWhileMarkHeld(window, decided);
            ASSERT_GE(rounds, kHeldRounds) << surname->text().toStdString();
            roundsTyped += u"a"_qs.repeated(rounds);
            held = roundsTyped;
            continue;
        }
        if (step.kind == Step::UntilSaid) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return said(w, surname) > 0; }, 5000));
            EXPECT_TRUE(surname->hasFocus());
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
    // Every press decided: kept, or left out and said.
    const QString typed = row.keys + row.lent + roundsTyped;
    const bool all = QTest::qWaitFor([&] { return decided() >= typed.size(); }, 5000);
    for (const pid_t pid : loops)
        ::kill(pid, SIGKILL);
    for (const pid_t pid : loops)
        ::waitpid(pid, nullptr, 0);
    const QString got = surname->text();
    EXPECT_TRUE(all) << got.toStdString() << " and " << said(w, surname) << " said, of " << typed.size();
    double load = 0;
    if (held)
        EXPECT_EQ(got, *held);
    else if (row.busy || row.tooFast || (::getloadavg(&load, 1) == 1 && load > std::thread::hardware_concurrency())) {
        std::printf("kept %d of %d letters: %s\n", int(got.size()), int(typed.size()), qPrintable(got));
        EXPECT_TRUE(got.startsWith(row.keys) && realKeys(got) == realKeys(typed) && missingAtMost(got, typed))
            << got.toStdString() << " (" << got.size() << " of " << typed.size() << ")";
    } else
        EXPECT_EQ(got, typed);
    // What is missing is said, with its count, in the window; and by no
    // box that would take a key.
    EXPECT_EQ(said(w, surname), typed.size() - got.size()) << got.toStdString();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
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
