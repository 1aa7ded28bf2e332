#include "platform/widgets/borrowedkeys.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <xcb/xcb.h>
// The header names a field "explicit".
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace zp {
namespace {

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// What an event says of the keyboard's map: nothing, a change Qt reads the
// whole map again for, or one it does not (a new keyboard of the same keys,
// a core change, which an XKB client is not sent).
enum class MapChange { None, Read, Unread };

MapChange mapChange(const xcb_generic_event_t *event, std::uint8_t xkbEvent)
{
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == xkbEvent) {
        // Every XKB event's second byte is its kind.
        switch (reinterpret_cast<const xcb_xkb_map_notify_event_t *>(event)->xkbType) {
        case XCB_XKB_MAP_NOTIFY:
            return MapChange::Read;
        case XCB_XKB_NEW_KEYBOARD_NOTIFY:
            return reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t *>(event)->changed
                    & XCB_XKB_NKN_DETAIL_KEYCODES
                ? MapChange::Read
                : MapChange::Unread;
        default:
            return MapChange::None;
        }
    }
    if (type == XCB_MAPPING_NOTIFY
        && reinterpret_cast<const xcb_mapping_notify_event_t *>(event)->request != XCB_MAPPING_POINTER)
        return MapChange::Unread;
    return MapChange::None;
}

// The parts of the map and the events Qt's connection selects: the watch
// selects the same, so the server sends both the same changes.
constexpr std::uint16_t kMapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS
    | XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS
    | XCB_XKB_MAP_PART_KEY_BEHAVIORS | XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
constexpr std::uint16_t kMapEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;

// A press as the watch saw it: its key, its time, the changes of the map
// seen before it, and its text by the map then in force, where that map
// was read whole before any later change.
struct SeenPress {
    xcb_keycode_t keycode = 0;
    xcb_timestamp_t time = 0;
    std::size_t changes = 0;
    std::optional<std::string> text;
    bool claimed = false;
};

// The watch's answer about a press: the changes seen at the marks around
// Qt's last reading of the map, and the press, where it came before the
// mark asked for.
struct Reading {
    std::size_t atBefore = 0, atAfter = 0;
    std::optional<SeenPress> press;
};

// The program's key presses and the keyboard map's changes in the server's
// own order, on a connection and a thread of their own: the whole map is
// read at each change, at once however busy the program's own thread is.
// The program's thread places marks in this order by sending an event to
// the watch's window from its own connection.
class KeyWatch
{
public:
    KeyWatch(xcb_connection_t *connection, std::uint8_t xkbEvent, std::int32_t device)
        : c_(connection)
        , xkbEvent_(xkbEvent)
        , device_(device)
        , window_(xcb_generate_id(connection))
        , context_(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES), &xkb_context_unref)
    {
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root, 0,
                          0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_xkb_select_events(c_, XCB_XKB_ID_USE_CORE_KBD, kMapEvents, 0, kMapEvents, kMapParts, kMapParts, nullptr);
        // The map is read once the server has taken the selection: a change
        // after it is heard.
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        std::thread([this] { run(); }).detach();
    }

    xcb_window_t window() const { return window_; }

    // The program's window `w` sends its key presses here too.
    void watch(xcb_window_t w)
    {
        const std::uint32_t mask = XCB_EVENT_MASK_KEY_PRESS;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }

    // Once the mark `upTo` is read (none after `patience`): the changes at
    // the marks `before` and `after` (0: the watch's start), and the press
    // of `keycode` at `time` where it came before `upTo`, taken so that
    // it is not given again.
    std::optional<Reading> reading(std::uint32_t before, std::uint32_t after, std::uint32_t upTo, xcb_keycode_t keycode,
                                   xcb_timestamp_t time, std::chrono::milliseconds patience)
    {
        std::unique_lock<std::mutex> lock(m_);
        if (!read_.wait_for(lock, patience, [&] { return marked_ >= upTo || ended_; }) || marked_ < upTo)
            return std::nullopt;
        const auto at = [this](std::uint32_t mark) -> std::optional<std::size_t> {
            if (mark == 0)
                return 0;
            const auto m = std::find_if(marks_.begin(), marks_.end(), [mark](const Mark &k) { return k.id == mark; });
            return m == marks_.end() ? std::nullopt : std::optional<std::size_t>(m->changes);
        };
        const std::optional<std::size_t> a = at(before), b = at(after), u = at(upTo);
        if (!a || !b || !u)
            return std::nullopt;
        Reading r{*a, *b, std::nullopt};
        const auto p = std::find_if(presses_.begin(), presses_.end(), [&](const Seen &s) {
            return s.mark < upTo && !s.press.claimed && s.press.keycode == keycode && s.press.time == time;
        });
        if (p != presses_.end()) {
            p->press.claimed = true;
            r.press = p->press;
        }
        return r;
    }

private:
    struct Seen {
        SeenPress press;
        std::uint32_t mark; // the last mark before it
    };
    struct Mark {
        std::uint32_t id;
        std::size_t changes;
    };
    static constexpr std::size_t kKept = 256;

    void run()
    {
        readMap();
        while (const Event event = next()) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (mapChange(event.get(), xkbEvent_) != MapChange::None) {
                {
                    const std::lock_guard<std::mutex> lock(m_);
                    ++changes_;
                }
                readMap();
            } else if (type == XCB_KEY_PRESS) {
                const auto *k = reinterpret_cast<const xcb_key_press_event_t *>(event.get());
                SeenPress press{k->detail, k->time, 0, textOf(*k), false};
                const std::lock_guard<std::mutex> lock(m_);
                press.changes = changes_;
                presses_.push_back({std::move(press), marked_});
                if (presses_.size() > kKept)
                    presses_.pop_front();
            } else if (type == XCB_CLIENT_MESSAGE) {
                const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(event.get());
                if (m->window != window_)
                    continue;
                const std::lock_guard<std::mutex> lock(m_);
                marked_ = m->data.data32[0];
                marks_.push_back({marked_, changes_});
                if (marks_.size() > kKept)
                    marks_.pop_front();
                read_.notify_all();
            }
        }
        const std::lock_guard<std::mutex> lock(m_);
        ended_ = true;
        read_.notify_all();
    }

    Event next()
    {
        if (queued_.empty())
            return Event(xcb_wait_for_event(c_), &std::free);
        Event e = std::move(queued_.front());
        queued_.pop_front();
        return e;
    }

    // Takes the events the connection has read so far, and says whether a
    // change of the map is among them.
    bool changedSince()
    {
        bool changed = std::any_of(queued_.begin(), queued_.end(),
                                   [this](const Event &e) { return mapChange(e.get(), xkbEvent_) != MapChange::None; });
        while (xcb_generic_event_t *e = xcb_poll_for_queued_event(c_)) {
            changed = changed || mapChange(e, xkbEvent_) != MapChange::None;
            queued_.emplace_back(e, &std::free);
        }
        return changed;
    }

    // The map of the change just seen, read whole. The server sends a change
    // it makes before it answers a request: one that came before the last
    // answer may be in what was read, so the map of this change is then not
    // known (nor is it when a later change is already waiting).
    void readMap()
    {
        state_.reset();
        if (changedSince())
            return;
        std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
            xkb_x11_keymap_new_from_device(context_.get(), c_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS),
            &xkb_keymap_unref);
        if (!keymap || changedSince())
            return;
        state_.reset(xkb_state_new(keymap.get()));
    }

    // The text of a press by XKB's rules, from the modifiers and the group
    // the server gives with it: none where the map is not known.
    std::optional<std::string> textOf(const xcb_key_press_event_t &k) const
    {
        if (!state_)
            return std::nullopt;
        xkb_state_update_mask(state_.get(), k.state & 0xff, 0, 0, 0, 0, (k.state >> 13) & 0x3);
        char text[64];
        const int length = xkb_state_key_get_utf8(state_.get(), k.detail, text, sizeof text);
        return std::string(text, std::size_t(std::clamp(length, 0, int(sizeof text) - 1)));
    }

    xcb_connection_t *c_;
    const std::uint8_t xkbEvent_;
    const std::int32_t device_;
    const xcb_window_t window_;
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context_;
    // The run's own: the map in force and the events read ahead.
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state_{nullptr, &xkb_state_unref};
    std::deque<Event> queued_;

    std::mutex m_;
    std::condition_variable read_;
    std::size_t changes_ = 0;
    std::uint32_t marked_ = 0;
    std::deque<Seen> presses_;
    std::deque<Mark> marks_;
    bool ended_ = false;
};

// The text the key watch gives a press Qt may have read through another
// map than its own, on the program's thread.
class BorrowedKeys : public QObject, public QAbstractNativeEventFilter
{
public:
    BorrowedKeys(xcb_connection_t *qt, std::uint8_t xkbEvent, KeyWatch *watch, QObject *parent)
        : QObject(parent)
        , qt_(qt)
        , xkbEvent_(xkbEvent)
        , watch_(watch)
    { }

    // Qt's connection: its events, each before Qt handles it.
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // Qt has read the map for the change before.
        if (afterPending_) {
            read_.after = mark();
            afterPending_ = false;
        }
        switch (mapChange(event, xkbEvent_)) {
        case MapChange::Read:
            read_ = {mark(), 0};
            afterPending_ = true;
            unreadSince_ = false;
            break;
        case MapChange::Unread:
            unreadSince_ = true;
            break;
        case MapChange::None:
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
                const auto *k = static_cast<const xcb_key_press_event_t *>(message);
                presses_.push_back({k->detail, k->time, read_, unreadSince_});
                if (presses_.size() > kPressesKept)
                    presses_.pop_front();
            }
            break;
        }
        return false;
    }

    bool eventFilter(QObject *receiver, QEvent *e) override
    {
        if (e->type() == QEvent::PlatformSurface && receiver->isWindowType()
            && static_cast<QPlatformSurfaceEvent *>(e)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            watch_->watch(xcb_window_t(static_cast<QWindow *>(receiver)->winId()));
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const auto keycode = xcb_keycode_t(k->nativeScanCode());
        const auto time = xcb_timestamp_t(k->timestamp());
        // Seen again as it passes to the box, or the one sent below.
        if (decided_ && decided_->first == keycode && decided_->second == time)
            return false;
        const auto press = std::find_if(presses_.begin(), presses_.end(), [&](const QtPress &p) {
            return p.keycode == k->nativeScanCode() && p.time == k->timestamp();
        });
        if (press == presses_.end())
            return false;
        const QtPress p = *press;
        presses_.erase(presses_.begin(), press + 1);
        decided_ = {keycode, time};
        // Qt's text, where Qt read the map in force at the press, and a
        // shortcut's key whatever Qt made of it.
        if ((p.read.before == 0 && !p.unreadSince)
            || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const std::optional<std::optional<QString>> text = textOf(p);
        if (!text || (*text && **text == k->text()))
            return false;
        // No letter rather than another key's: a press whose own text is
        // not known, or is none or a key that does (Enter, Tab).
        if (!*text || !typing(**text))
            return typing(k->text());
        const QString &typed = **text;
        QKeyEvent own(QEvent::KeyPress, int(QChar::toUpper(typed.toUcs4().value(0))), k->modifiers(),
                      k->nativeScanCode(), k->nativeVirtualKey(), k->nativeModifiers(), typed, k->isAutoRepeat(), 1,
                      k->device());
        own.setTimestamp(k->timestamp());
        QCoreApplication::sendEvent(receiver, &own);
        return true;
    }

private:
    // The marks around Qt's last reading of the map: 0 for none since the
    // watch began.
    struct Read {
        std::uint32_t before = 0, after = 0;
    };
    struct QtPress {
        std::uint32_t keycode;
        xcb_timestamp_t time;
        Read read;
        bool unreadSince; // a change Qt did not read the map for came after
    };
    static constexpr std::size_t kPressesKept = 64;
    // How long the program's thread waits for the watch, once a change of
    // the map is read: past it a press of doubtful text types nothing.
    static constexpr std::chrono::milliseconds kPatience{500};

    // Whether `text` is one that types (a letter, a sign, a space).
    static bool typing(const QString &text) { return !text.isEmpty() && text.at(0).category() != QChar::Other_Control; }

    // Places a mark in the server's order, after every request Qt's
    // connection made so far.
    std::uint32_t mark()
    {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = watch_->window();
        m.type = XCB_ATOM_INTEGER;
        m.data.data32[0] = ++marks_;
        xcb_send_event(qt_, 0, m.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&m));
        xcb_flush(qt_);
        return marks_;
    }

    // The text a press had by the map in force at it, where Qt's may be
    // another's: none where Qt's is right or the watch did not see the
    // press; an empty one where the map is not known.
    std::optional<std::optional<QString>> textOf(const QtPress &p)
    {
        // After a change Qt heard but read nothing for, the press is asked
        // for up to a mark made now.
        const std::uint32_t upTo = p.unreadSince ? mark() : p.read.after;
        const std::optional<Reading> r =
            watch_->reading(p.read.before, p.read.after, upTo, xcb_keycode_t(p.keycode), p.time, kPatience);
        if (!r)
            return std::optional<QString>();
        // The map did not change between the press and Qt's reading, in
        // whichever order they came.
        if (!p.unreadSince && r->atBefore == r->atAfter && (!r->press || r->press->changes == r->atAfter))
            return std::nullopt;
        if (!r->press)
            return std::nullopt;
        if (!r->press->text)
            return std::optional<QString>();
        return std::optional<QString>(QString::fromStdString(*r->press->text));
    }

    xcb_connection_t *qt_;
    const std::uint8_t xkbEvent_;
    KeyWatch *watch_;
    std::uint32_t marks_ = 0;
    Read read_;
    bool afterPending_ = false, unreadSince_ = false;
    std::deque<QtPress> presses_;
    std::optional<std::pair<xcb_keycode_t, xcb_timestamp_t>> decided_;
};

} // namespace

void watchBorrowedKeys()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *own = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    std::uint8_t xkbEvent = 0;
    if (xcb_connection_has_error(own)
        || !xkb_x11_setup_xkb_extension(own, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                        XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbEvent, nullptr)) {
        xcb_disconnect(own);
        return;
    }
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(own);
    if (device < 0) {
        xcb_disconnect(own);
        return;
    }
    auto *watch = new KeyWatch(own, xkbEvent, device);
    auto *keys = new BorrowedKeys(x11->connection(), xkbEvent, watch, qApp);
    for (QWindow *w : QGuiApplication::allWindows())
        if (w->handle())
            watch->watch(xcb_window_t(w->winId()));
    qApp->installNativeEventFilter(keys);
    qApp->installEventFilter(keys);
}

} // namespace zp
