#include "platform/widgets/borrowedkeys.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

namespace zp {
namespace {

using Symbols = std::array<std::uint32_t, 2>;

// The event, where it is a change of the keyboard's symbols.
const xcb_mapping_notify_event_t *keyboardChange(const xcb_generic_event_t *event)
{
    const auto *m = reinterpret_cast<const xcb_mapping_notify_event_t *>(event);
    return (event->response_type & 0x7f) == XCB_MAPPING_NOTIFY && m->request == XCB_MAPPING_KEYBOARD ? m : nullptr;
}

// The text a key symbol types: empty for one that types nothing (a
// function key, a modifier, none at all).
QString textOfKeySymbol(std::uint32_t keysym)
{
    const char32_t c = keysym == XCB_NO_SYMBOL ? 0 : xkb_keysym_to_utf32(keysym);
    // Control characters are keys that do (Enter, Tab, Backspace), not text.
    if (c < 0x20 || (c >= 0x7f && c < 0xa0))
        return QString();
    return QString::fromUcs4(&c, 1);
}

// A change of the keyboard map and the symbols of the keys it reached, as
// read right after it.
struct Change {
    std::uint8_t first = 0, count = 0;
    std::vector<Symbols> symbols;
};

// The changes of the map in their order, read on a connection of their own
// by a thread that does nothing else: it reads a lent key at once, however
// busy the program's own thread is when the change reaches it.
class ChangeReader
{
public:
    explicit ChangeReader(xcb_connection_t *connection)
        : c_(connection)
    {
        std::thread([this] { run(); }).detach();
    }

    // The `n`th change (from 1) seen since the reader began, waiting for it
    // a while: none where the reader has not read it by then.
    std::optional<Change> change(std::size_t n)
    {
        std::unique_lock<std::mutex> lock(m_);
        if (!read_.wait_for(lock, std::chrono::milliseconds(250), [&] { return changes_.size() >= n || ended_; }))
            return std::nullopt;
        if (changes_.size() < n)
            return std::nullopt;
        return changes_[n - 1];
    }

private:
    void run()
    {
        // Lives as long as the process: the thread waits on the server to
        // its end.
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> next(nullptr, &std::free);
        for (;;) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                next ? next.release() : xcb_wait_for_event(c_), &std::free);
            if (!event)
                break;
            const auto *m = keyboardChange(event.get());
            if (!m)
                continue;
            Change change{m->first_keycode, m->count, {}};
            const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
                xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, m->first_keycode, m->count), nullptr),
                &std::free);
            // A change the server made before it read the keys comes before
            // the reply: the keys read are then that change's, not this
            // one's, which stays unread.
            while (xcb_generic_event_t *queued = xcb_poll_for_queued_event(c_)) {
                if (keyboardChange(queued)) {
                    next.reset(queued);
                    break;
                }
                std::free(queued);
            }
            if (reply && !next) {
                const int perKey = reply->keysyms_per_keycode;
                const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply.get());
                const int length = xcb_get_keyboard_mapping_keysyms_length(reply.get());
                for (int i = 0; i < m->count; ++i) {
                    const int at = i * perKey;
                    const auto column = [&](int c) {
                        return c < perKey && at + c < length ? std::uint32_t(syms[at + c]) : 0u;
                    };
                    change.symbols.push_back({column(0), column(1)});
                }
            }
            const std::lock_guard<std::mutex> lock(m_);
            changes_.push_back(std::move(change));
            read_.notify_all();
        }
        const std::lock_guard<std::mutex> lock(m_);
        ended_ = true;
        read_.notify_all();
    }

    xcb_connection_t *c_;
    std::mutex m_;
    std::condition_variable read_;
    std::deque<Change> changes_;
    bool ended_ = false;
};

class BorrowedKeys : public QObject, public QAbstractNativeEventFilter
{
public:
    BorrowedKeys(ChangeReader *reader, QObject *parent)
        : QObject(parent)
        , reader_(reader)
    { }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (const auto *m = keyboardChange(event)) {
            heard_.push_back({m->first_keycode, m->count, 0});
            for (int i = 0; i < m->count && m->first_keycode + i < int(changedBy_.size()); ++i)
                changedBy_[m->first_keycode + i] = heard_.size();
        } else if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
            const auto *k = static_cast<const xcb_key_press_event_t *>(message);
            const std::optional<Change> c = readFor(changedBy_[k->detail]);
            if (!c || k->detail - c->first >= int(c->symbols.size()))
                return false;
            const Symbols &s = c->symbols[k->detail - c->first];
            // Shift's column where the key has one.
            const std::uint32_t keysym = (k->state & XCB_MOD_MASK_SHIFT) && s[1] != XCB_NO_SYMBOL ? s[1] : s[0];
            if (const QString text = textOfKeySymbol(keysym); !text.isEmpty()) {
                presses_.push_back({k->detail, k->time, text});
                if (presses_.size() > kPressesKept)
                    presses_.pop_front();
            }
        }
        return false;
    }

    bool eventFilter(QObject *receiver, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || presses_.empty())
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const auto press = std::find_if(presses_.begin(), presses_.end(), [k](const Press &p) {
            return p.keycode == k->nativeScanCode() && p.time == k->timestamp();
        });
        if (press == presses_.end())
            return false;
        const QString text = press->text;
        presses_.erase(presses_.begin(), press + 1);
        // Only a press Qt read through another map than its own (one given
        // back, or lent again for the next letter), and only typing: a
        // shortcut's key keeps what Qt made of it, and so does its case.
        if ((!k->text().isEmpty() && k->text().toCaseFolded() == text.toCaseFolded())
            || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        QKeyEvent typed(QEvent::KeyPress, int(QChar::toUpper(text.toUcs4().value(0))), k->modifiers(),
                        k->nativeScanCode(), k->nativeVirtualKey(), k->nativeModifiers(), text, k->isAutoRepeat(), 1,
                        k->device());
        typed.setTimestamp(k->timestamp());
        QCoreApplication::sendEvent(receiver, &typed);
        return true;
    }

private:
    struct Press {
        std::uint32_t keycode;
        xcb_timestamp_t time;
        QString text;
    };
    static constexpr std::size_t kPressesKept = 16;

    // The reader's reading of the `n`th change heard here (from 1): the
    // two are paired in their order by the keys they reached, the reader's
    // that were not heard here (a whole new map, which Qt's connection
    // hears as XKB's) passed over.
    std::optional<Change> readFor(std::size_t n)
    {
        if (n == 0)
            return std::nullopt;
        for (; pairedHeard_ < n; ++pairedHeard_) {
            Heard &h = heard_[pairedHeard_];
            while (h.read == 0) {
                const std::optional<Change> c = reader_->change(++paired_);
                if (!c) {
                    --paired_;
                    return std::nullopt;
                }
                if (c->first == h.first && c->count == h.count)
                    h.read = paired_;
            }
        }
        return reader_->change(heard_[n - 1].read);
    }

    struct Heard {
        std::uint8_t first, count;
        std::size_t read;
    };
    ChangeReader *reader_;
    // The changes heard here, the last that reached each key, and the
    // reader's changes paired or passed over so far.
    std::deque<Heard> heard_;
    std::array<std::size_t, 256> changedBy_{};
    std::size_t paired_ = 0, pairedHeard_ = 0;
    std::deque<Press> presses_;
};

} // namespace

void watchBorrowedKeys()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    // The reader's connection is made, and known to the server, before
    // this one counts changes: both count the same ones.
    xcb_connection_t *own = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    if (xcb_connection_has_error(own)) {
        xcb_disconnect(own);
        return;
    }
    std::free(xcb_get_input_focus_reply(own, xcb_get_input_focus(own), nullptr));
    auto *keys = new BorrowedKeys(new ChangeReader(own), qApp);
    qApp->installNativeEventFilter(keys);
    qApp->installEventFilter(keys);
}

} // namespace zp
