#include "platform/widgets/keywatch.h"

#include "platform/widgets/xcbxkb.h"

#include <algorithm>
#include <thread>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace zp {

KeyWatch::KeyWatch(xcb_connection_t *connection, std::uint8_t xkbEvent, std::uint8_t device)
    : c_(connection)
    , xkbEvent_(xkbEvent)
    , device_(device)
    , window_(xcb_generate_id(connection))
    , context_(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES), &xkb_context_unref)
    , state_(nullptr, &xkb_state_unref)
{
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root, 0, 0,
                      1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_xkb_select_events(c_, XCB_XKB_ID_USE_CORE_KBD, kMapEvents, 0, kMapEvents, kMapParts, kMapParts, nullptr);
    // The map is read once the server has taken the selection: a change
    // after it is heard.
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    std::thread([this] { run(); }).detach();
}

void KeyWatch::watch(xcb_window_t w)
{
    const std::uint32_t mask = XCB_EVENT_MASK_KEY_PRESS;
    xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
}

PressVerdict KeyWatch::verdict(const QtPress &press, std::uint32_t upTo, const std::string &qtText,
                               std::chrono::milliseconds patience)
{
    std::unique_lock<std::mutex> lock(m_);
    if (!read_.wait_for(lock, patience, [&] { return marked_ >= upTo || ended_; }) || marked_ < upTo)
        return {};
    const std::optional<std::size_t> a = changesAt(press.before), b = changesAt(press.after);
    if (!a || !b)
        return {};
    const auto keycode = xcb_keycode_t(press.keycode);
    const auto p = std::find_if(presses_.begin(), presses_.end(), [&](const Seen &s) {
        return s.mark < upTo && !s.claimed && s.keycode == keycode && s.time == press.time;
    });
    if (p == presses_.end())
        return {PressVerdict::Kind::Unseen};
    p->claimed = true;
    const std::size_t from = std::min(p->changes, *a), to = std::max(p->changes, *b);
    return {PressVerdict::Kind::Judged, reached(from, to, keycode) && !onlyItsOwn(*p, from, to, qtText), p->text,
            reached(from, to, keycode, true)};
}

bool KeyWatch::neverChanged(std::uint32_t keycode, std::uint32_t upTo, std::chrono::milliseconds patience)
{
    std::unique_lock<std::mutex> lock(m_);
    if (!read_.wait_for(lock, patience, [&] { return marked_ >= upTo || ended_; }) || marked_ < upTo)
        return false;
    return !everReached_[keycode & 0xff];
}

void KeyWatch::run()
{
    readMap();
    while (const Event event = next()) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (const MapChange c = mapChange(event.get(), xkbEvent_, device_); c.kind != MapChange::None) {
            {
                const std::lock_guard<std::mutex> lock(m_);
                changes_.push_back(c);
                std::fill(everReached_.begin() + c.first, everReached_.begin() + c.last + 1, true);
                if (changes_.size() > kKept) {
                    changes_.pop_front();
                    ++forgotten_;
                }
            }
            // The keys of a change of some keys first, the one request
            // answered at once; the whole map where the change reached
            // every key or it is not known.
            if (c.someKeys())
                readKeys(c);
            if (!c.someKeys() || !mapKnown_)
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

KeyWatch::Event KeyWatch::next()
{
    if (queued_.empty())
        return Event(xcb_wait_for_event(c_), &std::free);
    Event e = std::move(queued_.front());
    queued_.pop_front();
    return e;
}

// Whether a change from the `from`th up to the `to`th seen reached `key`,
// with `someKeysOnly` one that reached some keys only (so taken where those
// changes are no longer kept).
bool KeyWatch::reached(std::size_t from, std::size_t to, xcb_keycode_t key, bool someKeysOnly) const
{
    if (from < forgotten_)
        return from < to;
    return std::any_of(changes_.begin() + std::ptrdiff_t(from - forgotten_),
                       changes_.begin() + std::ptrdiff_t(to - forgotten_),
                       [=](const MapChange &c) { return c.reaches(key) && (!someKeysOnly || c.someKeys()); });
}

// Whether Qt's text `qtText` for the press `p` can only be by its own map,
// Qt's reading lying between the `from`th and the `to`th change: the
// reading came after the press, and every later map that changed the key is
// known to give it another text.
bool KeyWatch::onlyItsOwn(const Seen &p, std::size_t from, std::size_t to, const std::string &qtText) const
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

std::optional<std::size_t> KeyWatch::changesAt(std::uint32_t mark) const
{
    if (mark == 0)
        return 0;
    const auto m = std::find_if(marks_.begin(), marks_.end(), [mark](const Mark &k) { return k.id == mark; });
    return m == marks_.end() ? std::nullopt : std::optional<std::size_t>(m->changes);
}

// Moves the events the connection has read so far into the queue next()
// takes from, and says whether a change of the map waits there.
bool KeyWatch::queueEventsFindingChange()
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

// The map of the change just seen, read whole. The server sends a change it
// makes before it answers a request: one that came before the last answer
// may be in what was read, so the map is then not taken (nor is it when a
// later change is already waiting), and the map read before stays known for
// the keys no change since reached.
void KeyWatch::readMap()
{
    mapKnown_ = false;
    if (queueEventsFindingChange())
        return;
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_x11_keymap_new_from_device(context_.get(), c_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS), &xkb_keymap_unref);
    if (!keymap || queueEventsFindingChange())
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
void KeyWatch::readKeys(const MapChange &c)
{
    if (queueEventsFindingChange() || c.first > c.last)
        return;
    const std::uint8_t count = std::uint8_t(c.last - c.first + 1);
    const std::unique_ptr<xcb_xkb_get_map_reply_t, decltype(&std::free)> reply(
        xcb_xkb_get_map_reply(c_,
                              xcb_xkb_get_map(c_, device_, XCB_XKB_MAP_PART_KEY_TYPES, XCB_XKB_MAP_PART_KEY_SYMS, 0, 0,
                                              c.first, count, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                              nullptr),
        &std::free);
    if (!reply || queueEventsFindingChange() || reply->firstKeySym != c.first || reply->nKeySyms != count)
        return;
    xcb_xkb_get_map_map_t map;
    xcb_xkb_get_map_map_unpack(xcb_xkb_get_map_map(reply.get()), reply->nTypes, reply->nKeySyms, reply->nKeyActions,
                               reply->totalActions, reply->totalKeyBehaviors, reply->virtualMods,
                               reply->totalKeyExplicit, reply->totalModMapKeys, reply->totalVModMapKeys, reply->present,
                               &map);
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

// The text of a press by XKB's rules, from the modifiers and the group the
// server gives with it: none where the map of its key is not known.
std::optional<std::string> KeyWatch::textOf(xcb_keycode_t key, std::uint16_t modifiers) const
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

} // namespace zp
