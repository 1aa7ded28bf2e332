#include "platform/widgets/borrowedkeys.h"

#include "platform/widgets/keykinds.h"
#include "platform/widgets/keywatch.h"
#include "platform/widgets/lostletters.h"
#include "platform/widgets/xkbevents.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

namespace zp {
namespace {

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
                presses_.push_back({k->detail, k->time, read_.before, read_.after, unreadSince_});
                if (presses_.size() > kPressesKept) {
                    forgotten_ = presses_.front().time;
                    presses_.pop_front();
                }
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
        // A press is judged as it reaches its window: not again as it
        // passes to the box, nor the one sent below. Presses of one key at
        // one time come in a row from a fast sender, each its own.
        if (!receiver->isWindowType() || sending_)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const auto press = std::find_if(presses_.begin(), presses_.end(), [&](const QtPress &p) {
            return p.keycode == k->nativeScanCode() && p.time == k->timestamp();
        });
        std::optional<QtPress> p;
        if (press != presses_.end()) {
            p = *press;
            presses_.erase(presses_.begin(), press + 1);
        } else if (!forgotten(*k))
            return false;
        // Qt's text, where Qt read the map in force at the press, and a
        // shortcut's key whatever Qt made of it.
        if ((p && p->before == 0 && !p->unreadSince)
            || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        // A press seen but forgotten before it reached its window is one
        // the watch had no word on in time, but for a key no change ever
        // reached.
        const OwnText text = p                                             ? textOf(*p, k->text().toStdString())
            : watch_->neverChanged(k->nativeScanCode(), mark(), kPatience) ? OwnText{OwnText::QtsStands}
                                                                           : OwnText{OwnText::Unknown, {}, true};
        if (text.kind == OwnText::QtsStands || (text.kind == OwnText::Known && text.text == k->text()))
            return false;
        // No letter rather than another key's: a press whose own text is
        // not known, or is none or a key that does (Enter, Tab).
        if (text.kind == OwnText::Unknown || !typesText(text.text)) {
            // Qt's none is a letter left out too where the key has no
            // symbol by Qt's map and a loan may have reached it: a letter
            // lent and given back before anyone read it. A key that types
            // nothing by every map (a modifier, an unmapped key) is passed
            // on.
            const bool givenBack =
                text.kind == OwnText::Unknown && text.lent && (k->key() == 0 || k->key() == Qt::Key_unknown);
            if (!typesText(k->text()) && !givenBack)
                return false;
            tellLetterLeftOut(typedInto(receiver));
            return true;
        }
        const QString &typed = text.text;
        QKeyEvent own(QEvent::KeyPress, int(QChar::toUpper(typed.toUcs4().value(0))), k->modifiers(),
                      k->nativeScanCode(), k->nativeVirtualKey(), k->nativeModifiers(), typed, k->isAutoRepeat(), 1,
                      k->device());
        own.setTimestamp(k->timestamp());
        sending_ = true;
        QCoreApplication::sendEvent(receiver, &own);
        sending_ = false;
        return true;
    }

private:
    // The marks around Qt's last reading of the map: 0 for none since the
    // watch began.
    struct Read {
        std::uint32_t before = 0, after = 0;
    };
    // What a press typed by its own map: Qt's text stands; not known; or
    // this text.
    struct OwnText {
        enum Kind { QtsStands, Unknown, Known } kind;
        QString text = {};
        // Unknown: whether a change of some keys reached the press's key
        // around it, or the watch could not say.
        bool lent = false;
    };
    // Qt handles every event it has read before it sends the first of
    // their key presses on: a fast sender's presses pile up here while the
    // program's thread is behind. As many as the watch keeps: one it no
    // longer keeps would be taken for one it never saw.
    static constexpr std::size_t kPressesKept = KeyWatch::kKept;
    // How long the program's thread waits for the watch, once a change of
    // the map is read: past it a press of doubtful text types nothing.
    static constexpr std::chrono::milliseconds kPatience{500};

    // Whether `k` is a press of the server's no later than the newest one
    // forgotten above.
    bool forgotten(const QKeyEvent &k) const
    {
        return forgotten_ && k.nativeScanCode() != 0 && std::int32_t(std::uint32_t(k.timestamp()) - *forgotten_) <= 0;
    }

    // The control a key sent to `receiver` goes to: the focused one of a
    // window.
    static QWidget *typedInto(QObject *receiver)
    {
        if (receiver->isWindowType())
            return qobject_cast<QWidget *>(static_cast<QWindow *>(receiver)->focusObject());
        return qobject_cast<QWidget *>(receiver);
    }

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
    // another's: Qt's stands where it is right or the watch did not see the
    // press.
    OwnText textOf(const QtPress &p, const std::string &qtText)
    {
        // After a change Qt heard but read nothing for, the press is asked
        // for up to a mark made now.
        const std::uint32_t upTo = p.unreadSince ? mark() : p.after;
        const PressVerdict v = watch_->verdict(p, upTo, qtText, kPatience);
        // Past what the watch keeps, a key no change ever reached types
        // what the map holds.
        if (v.kind == PressVerdict::Kind::Late)
            return watch_->neverChanged(p.keycode, upTo, std::chrono::milliseconds(0))
                ? OwnText{OwnText::QtsStands}
                : OwnText{OwnText::Unknown, {}, true};
        // A press after Qt's reading with no change Qt did not read, or one
        // whose key no change reached between it and Qt's reading.
        if (v.kind == PressVerdict::Kind::Unseen || !v.changed)
            return {OwnText::QtsStands};
        if (!v.text)
            return {OwnText::Unknown, {}, v.singledOut};
        return {OwnText::Known, QString::fromStdString(*v.text)};
    }

    xcb_connection_t *qt_;
    const std::uint8_t xkbEvent_, device_;
    KeyWatch *watch_;
    std::uint32_t marks_ = 0;
    Read read_;
    bool afterPending_ = false, unreadSince_ = false;
    std::deque<QtPress> presses_;
    // The time of the newest press forgotten unjudged.
    std::optional<xcb_timestamp_t> forgotten_;
    bool sending_ = false;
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
