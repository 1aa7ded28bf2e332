#include "platform/widgets/borrowedkeys.h"

#include "platform/services.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlatformSurfaceEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>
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

// What an event of the core keyboard says of its map: nothing, a change Qt
// reads the whole map again for, or one it does not (another device's map
// taken on); and the keys the change reached.
struct MapChange {
    enum Kind { None, Read, Unread } kind = None;
    std::uint8_t first = 0, last = 255;

    bool reaches(std::uint8_t key) const { return key >= first && key <= last; }
};

MapChange mapChange(const xcb_generic_event_t *event, std::uint8_t xkbEvent, std::uint8_t device)
{
    // A core change of the map comes as XKB's too, before the core event:
    // that one is the same change again.
    const std::uint8_t type = event->response_type & 0x7f;
    const auto *any = reinterpret_cast<const xcb_xkb_map_notify_event_t *>(event);
    // Every XKB event's second byte is its kind; Qt heeds the core
    // keyboard's only.
    if (type != xkbEvent || any->deviceID != device)
        return {};
    if (any->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY) {
        const auto changed = reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t *>(event)->changed;
        if (changed & XCB_XKB_NKN_DETAIL_KEYCODES)
            return {MapChange::Read};
        // A new geometry alone types nothing else.
        return {changed & XCB_XKB_NKN_DETAIL_DEVICE_ID ? MapChange::Unread : MapChange::None};
    }
    if (any->xkbType != XCB_XKB_MAP_NOTIFY)
        return {};
    // A key type or a modifier (a key's, or a virtual one's) reaches every
    // key; else the keys whose symbols, actions, behaviour or explicit parts
    // changed.
    if (any->nTypes > 0 || any->virtualMods != 0 || any->nModMapKeys > 0 || any->nVModMapKeys > 0)
        return {MapChange::Read};
    MapChange c{MapChange::Read, 255, 0};
    for (const auto &[first, count] :
         {std::pair{any->firstKeySym, any->nKeySyms}, std::pair{any->firstKeyAct, any->nKeyActs},
          std::pair{any->firstKeyBehavior, any->nKeyBehavior}, std::pair{any->firstKeyExplicit, any->nKeyExplicit}})
        if (count > 0) {
            c.first = std::min(c.first, first);
            c.last = std::uint8_t(std::max(int(c.last), std::min(255, first + count - 1)));
        }
    return c;
}

// The parts of the map and the events Qt's connection selects: the watch
// selects the same, so the server sends both the same changes.
constexpr std::uint16_t kMapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS
    | XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS
    | XCB_XKB_MAP_PART_KEY_BEHAVIORS | XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
constexpr std::uint16_t kMapEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;

// A key's map as read with one request, after a change that reached only
// some keys: for each group its type's levels, and its symbols.
struct KeyMap {
    struct Type {
        std::uint8_t mask = 0;
        std::vector<std::pair<std::uint8_t, std::uint8_t>> levels; // modifiers, level
    };
    std::uint8_t groupInfo = 0, width = 0;
    std::array<Type, 4> types;
    std::vector<xcb_keysym_t> symbols;

    // The text by XKB's rules of a press with the modifiers and group
    // `state`, as xkbcommon gives it.
    std::string text(std::uint16_t state) const
    {
        const int groups = groupInfo & 0x0f;
        if (groups == 0)
            return {};
        int group = (state >> 13) & 0x3;
        if (group >= groups) {
            // A group out of the key's range is wrapped, clamped or sent to one.
            switch (groupInfo & 0xc0) {
            case 0x40:
                group = groups - 1;
                break;
            case 0x80:
                group = (groupInfo >> 4) & 0x3;
                group = group < groups ? group : 0;
                break;
            default:
                group %= groups;
            }
        }
        const Type &type = types[std::size_t(group)];
        const std::uint8_t mods = state & type.mask;
        std::uint8_t level = 0;
        for (const auto &[m, l] : type.levels)
            if (m == mods) {
                level = l;
                break;
            }
        const std::size_t at = std::size_t(group) * width + level;
        if (level >= width || at >= symbols.size())
            return {};
        xcb_keysym_t symbol = symbols[at];
        // Caps Lock capitalises where the key's type leaves it unused.
        if ((state & XCB_MOD_MASK_LOCK) && !(type.mask & XCB_MOD_MASK_LOCK))
            symbol = xkb_keysym_to_upper(symbol);
        char text[16];
        const int length = xkb_keysym_to_utf8(symbol, text, sizeof text);
        return length > 1 ? std::string(text, std::size_t(length - 1)) : std::string();
    }
};

// The watch's answer about a press Qt read: whether the map of its key
// changed between the press and Qt's reading, in whichever order they
// came, and the press's own text where the watch knows it. None where the
// watch did not see the press.
struct Verdict {
    bool changed = false;
    std::optional<std::string> text;
};

// The program's key presses and the keyboard map's changes in the server's
// own order, on a connection and a thread of their own: what a change
// reached is read at once, however busy the program's own thread is.
// The program's thread places marks in this order by sending an event to
// the watch's window from its own connection.
class KeyWatch
{
public:
    KeyWatch(xcb_connection_t *connection, std::uint8_t xkbEvent, std::uint8_t device)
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

    // Once the mark `upTo` is read (nothing after `patience`, or where the
    // marks are no longer kept): the verdict on the press of `keycode` at
    // `time`, Qt's reading of the map lying between the marks `before` and
    // `after` (0: the watch's start), where the press came before `upTo`.
    // A press is judged once.
    std::optional<std::optional<Verdict>> verdict(std::uint32_t before, std::uint32_t after, std::uint32_t upTo,
                                                  xcb_keycode_t keycode, xcb_timestamp_t time,
                                                  const std::string &qtText, std::chrono::milliseconds patience)
    {
        std::unique_lock<std::mutex> lock(m_);
        if (!read_.wait_for(lock, patience, [&] { return marked_ >= upTo || ended_; }) || marked_ < upTo)
            return std::nullopt;
        const std::optional<std::size_t> a = changesAt(before), b = changesAt(after);
        if (!a || !b)
            return std::nullopt;
        const auto p = std::find_if(presses_.begin(), presses_.end(), [&](const Seen &s) {
            return s.mark < upTo && !s.claimed && s.keycode == keycode && s.time == time;
        });
        if (p == presses_.end())
            return std::optional<Verdict>();
        p->claimed = true;
        const std::size_t from = std::min(p->changes, *a), to = std::max(p->changes, *b);
        return Verdict{reached(from, to, keycode) && !onlyItsOwn(*p, from, to, qtText), p->text};
    }

private:
    struct Seen {
        xcb_keycode_t keycode;
        std::uint16_t state;
        xcb_timestamp_t time;
        std::size_t changes; // seen before it
        std::optional<std::string> text;
        std::uint32_t mark; // the last mark before it
        bool claimed = false;
        // Its text by each later map that changed its key, by the count of
        // changes with that one.
        std::vector<std::pair<std::size_t, std::optional<std::string>>> later = {};
    };
    struct Mark {
        std::uint32_t id;
        std::size_t changes;
    };
    static constexpr std::size_t kKept = 1024;
    // The latest presses are given their text by a later map, by so many
    // maps at most: a press Qt never asks about (as at a key lent over and
    // over) stays small.
    static constexpr std::ptrdiff_t kLater = 64;
    static constexpr std::size_t kLaterMaps = 16;

    void run()
    {
        readMap();
        while (const Event event = next()) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (const MapChange c = mapChange(event.get(), xkbEvent_, device_); c.kind != MapChange::None) {
                {
                    const std::lock_guard<std::mutex> lock(m_);
                    changes_.push_back(c);
                    if (changes_.size() > kKept) {
                        changes_.pop_front();
                        ++forgotten_;
                    }
                }
                // The keys of a change of some keys first, the one request
                // answered at once; the whole map where the change reached
                // every key or it is not known.
                const bool someKeys = c.first != 0 || c.last != 255;
                if (someKeys)
                    readKeys(c);
                if (!someKeys || !mapKnown_)
                    readMap();
                const std::lock_guard<std::mutex> lock(m_);
                for (auto p = presses_.rbegin(); p != presses_.rend() && p - presses_.rbegin() < kLater; ++p)
                    if (!p->claimed && c.reaches(p->keycode) && p->later.size() < kLaterMaps)
                        p->later.emplace_back(seen(), textOf(p->keycode, p->state));
            } else if (type == XCB_KEY_PRESS) {
                const auto *k = reinterpret_cast<const xcb_key_press_event_t *>(event.get());
                const std::lock_guard<std::mutex> lock(m_);
                presses_.push_back({k->detail, k->state, k->time, seen(), textOf(k->detail, k->state), marked_});
                if (presses_.size() > kKept)
                    presses_.pop_front();
            } else if (type == XCB_CLIENT_MESSAGE) {
                const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(event.get());
                if (m->window != window_)
                    continue;
                const std::lock_guard<std::mutex> lock(m_);
                marked_ = m->data.data32[0];
                marks_.push_back({marked_, seen()});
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

    // The changes seen so far.
    std::size_t seen() const { return forgotten_ + changes_.size(); }

    // Whether a change from the `from`th up to the `to`th seen reached
    // `key` (so taken where those changes are no longer kept).
    bool reached(std::size_t from, std::size_t to, xcb_keycode_t key) const
    {
        if (from < forgotten_)
            return from < to;
        return std::any_of(changes_.begin() + std::ptrdiff_t(from - forgotten_),
                           changes_.begin() + std::ptrdiff_t(to - forgotten_),
                           [key](const MapChange &c) { return c.reaches(key); });
    }

    // Whether Qt's text `qtText` for the press `p` can only be by its own
    // map, Qt's reading lying between the `from`th and the `to`th change:
    // the reading came after the press, and every later map that changed
    // the key is known to give it another text.
    bool onlyItsOwn(const Seen &p, std::size_t from, std::size_t to, const std::string &qtText) const
    {
        if (from < p.changes || from < forgotten_)
            return false;
        for (std::size_t n = p.changes + 1; n <= to; ++n) {
            if (!changes_[n - 1 - forgotten_].reaches(p.keycode))
                continue;
            const auto t = std::find_if(p.later.begin(), p.later.end(), [n](const auto &l) { return l.first == n; });
            if (t == p.later.end() || !t->second || *t->second == qtText)
                return false;
        }
        return true;
    }

    std::optional<std::size_t> changesAt(std::uint32_t mark) const
    {
        if (mark == 0)
            return 0;
        const auto m = std::find_if(marks_.begin(), marks_.end(), [mark](const Mark &k) { return k.id == mark; });
        return m == marks_.end() ? std::nullopt : std::optional<std::size_t>(m->changes);
    }

    // Takes the events the connection has read so far, and says whether a
    // change of the map is among them.
    bool changedSince()
    {
        const auto isChange = [this](const xcb_generic_event_t *e) {
            return mapChange(e, xkbEvent_, device_).kind != MapChange::None;
        };
        bool changed = std::any_of(queued_.begin(), queued_.end(), [&](const Event &e) { return isChange(e.get()); });
        while (xcb_generic_event_t *e = xcb_poll_for_queued_event(c_)) {
            changed = changed || isChange(e);
            queued_.emplace_back(e, &std::free);
        }
        return changed;
    }

    // The map of the change just seen, read whole. The server sends a change
    // it makes before it answers a request: one that came before the last
    // answer may be in what was read, so the map is then not taken (nor is
    // it when a later change is already waiting), and the map read before
    // stays known for the keys no change since reached.
    void readMap()
    {
        mapKnown_ = false;
        if (changedSince())
            return;
        std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
            xkb_x11_keymap_new_from_device(context_.get(), c_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS),
            &xkb_keymap_unref);
        if (!keymap || changedSince())
            return;
        state_.reset(xkb_state_new(keymap.get()));
        mapKnown_ = true;
        keys_.clear();
        const std::lock_guard<std::mutex> lock(m_);
        known_ = seen();
    }

    // The maps of the keys a change reached, with one request: however busy
    // this thread, the server answers at once, before the key's next change
    // unless that came first.
    void readKeys(const MapChange &c)
    {
        if (changedSince() || c.first > c.last)
            return;
        const std::uint8_t count = std::uint8_t(c.last - c.first + 1);
        const std::unique_ptr<xcb_xkb_get_map_reply_t, decltype(&std::free)> reply(
            xcb_xkb_get_map_reply(c_,
                                  xcb_xkb_get_map(c_, device_, XCB_XKB_MAP_PART_KEY_TYPES, XCB_XKB_MAP_PART_KEY_SYMS, 0,
                                                  0, c.first, count, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                  nullptr),
            &std::free);
        if (!reply || changedSince() || reply->firstKeySym != c.first || reply->nKeySyms != count)
            return;
        xcb_xkb_get_map_map_t map;
        xcb_xkb_get_map_map_unpack(xcb_xkb_get_map_map(reply.get()), reply->nTypes, reply->nKeySyms, reply->nKeyActions,
                                   reply->totalActions, reply->totalKeyBehaviors, reply->virtualMods,
                                   reply->totalKeyExplicit, reply->totalModMapKeys, reply->totalVModMapKeys,
                                   reply->present, &map);
        std::vector<KeyMap::Type> types;
        for (auto t = xcb_xkb_get_map_map_types_rtrn_iterator(reply.get(), &map); t.rem; xcb_xkb_key_type_next(&t)) {
            KeyMap::Type type{t.data->mods_mask, {}};
            const xcb_xkb_kt_map_entry_t *entries = xcb_xkb_key_type_map(t.data);
            for (int i = 0; i < xcb_xkb_key_type_map_length(t.data); ++i)
                if (entries[i].active)
                    type.levels.emplace_back(entries[i].mods_mask, entries[i].level);
            types.push_back(std::move(type));
        }
        std::uint8_t key = c.first;
        for (auto k = xcb_xkb_get_map_map_syms_rtrn_iterator(reply.get(), &map); k.rem;
             xcb_xkb_key_sym_map_next(&k), ++key) {
            KeyMap m;
            m.groupInfo = k.data->groupInfo;
            m.width = k.data->width;
            for (std::size_t g = 0; g < 4; ++g) {
                if (k.data->kt_index[g] >= types.size())
                    return;
                m.types[g] = types[k.data->kt_index[g]];
            }
            const xcb_keysym_t *symbols = xcb_xkb_key_sym_map_syms(k.data);
            m.symbols.assign(symbols, symbols + xcb_xkb_key_sym_map_syms_length(k.data));
            keys_[key] = std::move(m);
        }
        const std::lock_guard<std::mutex> lock(m_);
        for (int k = c.first; k <= c.last; ++k)
            keysKnown_[std::size_t(k)] = seen();
    }

    // The text of a press by XKB's rules, from the modifiers and the group
    // the server gives with it: none where the map of its key is not known.
    std::optional<std::string> textOf(xcb_keycode_t key, std::uint16_t modifiers) const
    {
        if (const auto k = keys_.find(key); k != keys_.end() && !reached(keysKnown_[key], seen(), key))
            return k->second.text(modifiers);
        if (!state_ || reached(known_, seen(), key))
            return std::nullopt;
        xkb_state_update_mask(state_.get(), modifiers & 0xff, 0, 0, 0, 0, (modifiers >> 13) & 0x3);
        char text[64];
        const int length = xkb_state_key_get_utf8(state_.get(), key, text, sizeof text);
        return std::string(text, std::size_t(std::clamp(length, 0, int(sizeof text) - 1)));
    }

    xcb_connection_t *c_;
    const std::uint8_t xkbEvent_;
    const std::uint8_t device_;
    const xcb_window_t window_;
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context_;
    // The run's own: the map last read whole and the events read ahead.
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state_{nullptr, &xkb_state_unref};
    std::deque<Event> queued_;
    // The keys read alone since, by their code.
    std::map<xcb_keycode_t, KeyMap> keys_;
    // Whether the map read last was read whole before any later change.
    bool mapKnown_ = false;

    std::mutex m_;
    std::condition_variable read_;
    // The changes seen, the oldest forgotten; the count when the map was
    // last read whole.
    std::deque<MapChange> changes_;
    std::size_t forgotten_ = 0, known_ = 0;
    std::array<std::size_t, 256> keysKnown_{};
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
    BorrowedKeys(xcb_connection_t *qt, std::uint8_t xkbEvent, std::uint8_t device, KeyWatch *watch, QObject *parent)
        : QObject(parent)
        , qt_(qt)
        , xkbEvent_(xkbEvent)
        , device_(device)
        , watch_(watch)
    {
        quiet_.setSingleShot(true);
        quiet_.setInterval(kQuiet);
        connect(&quiet_, &QTimer::timeout, this, &BorrowedKeys::tellDropped);
    }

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
        switch (mapChange(event, xkbEvent_, device_).kind) {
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
        // A letter left out is said once the typing stops, not into it.
        if (dropped_ > 0)
            quiet_.start();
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
        const std::optional<std::optional<QString>> text = textOf(p, k->text().toStdString());
        if (!text || (*text && **text == k->text()))
            return false;
        // No letter rather than another key's: a press whose own text is
        // not known, or is none or a key that does (Enter, Tab).
        if (!*text || !typing(**text)) {
            if (!typing(k->text()))
                return false;
            ++dropped_;
            quiet_.start();
            return true;
        }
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

    // How long the keys are still before a letter left out is said.
    static constexpr std::chrono::milliseconds kQuiet{1000};

    // Says how many letters were left out since it last said so.
    void tellDropped()
    {
        const int n = std::exchange(dropped_, 0);
        if (n == 0)
            return;
        info(QStringLiteral("Zelvano Pro - Lettera non inserita"),
             (n == 1 ? QStringLiteral("Una lettera digitata non è stata inserita: il tasto che la portava ha cambiato "
                                      "significato prima che il programma potesse leggerlo")
                     : QStringLiteral("%1 lettere digitate non sono state inserite: i tasti che le portavano hanno "
                                      "cambiato significato prima che il programma potesse leggerli")
                           .arg(n))
                 + QStringLiteral(", e il programma non inserisce una lettera di cui non è certo.\r\n\r\n"
                                  "Controllare il testo digitato e inserire di nuovo ciò che manca."));
    }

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
    std::optional<std::optional<QString>> textOf(const QtPress &p, const std::string &qtText)
    {
        // After a change Qt heard but read nothing for, the press is asked
        // for up to a mark made now.
        const std::uint32_t upTo = p.unreadSince ? mark() : p.read.after;
        const std::optional<std::optional<Verdict>> v =
            watch_->verdict(p.read.before, p.read.after, upTo, xcb_keycode_t(p.keycode), p.time, qtText, kPatience);
        if (!v)
            return std::optional<QString>();
        // A press after Qt's reading with no change Qt did not read, or one
        // whose key no change reached between it and Qt's reading.
        if (!*v || !(*v)->changed)
            return std::nullopt;
        if (!(*v)->text)
            return std::optional<QString>();
        return std::optional<QString>(QString::fromStdString(*(*v)->text));
    }

    xcb_connection_t *qt_;
    const std::uint8_t xkbEvent_, device_;
    KeyWatch *watch_;
    std::uint32_t marks_ = 0;
    Read read_;
    bool afterPending_ = false, unreadSince_ = false;
    std::deque<QtPress> presses_;
    std::optional<std::pair<xcb_keycode_t, xcb_timestamp_t>> decided_;
    QTimer quiet_;
    int dropped_ = 0; // letters left out, not yet said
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
    auto *watch = new KeyWatch(own, xkbEvent, std::uint8_t(device));
    auto *keys = new BorrowedKeys(x11->connection(), xkbEvent, std::uint8_t(device), watch, qApp);
    for (QWindow *w : QGuiApplication::allWindows())
        if (w->handle())
            watch->watch(xcb_window_t(w->winId()));
    qApp->installNativeEventFilter(keys);
    qApp->installEventFilter(keys);
}

} // namespace zp
