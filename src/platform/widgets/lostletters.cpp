#include "platform/widgets/lostletters.h"

#include "platform/entryrule.h"
#include "platform/widgets/titlenotes.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace zp {

namespace {

const char *const kName = "lettereNonInserite";
// The grid free places are sought on, in pixels.
constexpr int kCell = 4;

LostKind kindOf(const QWidget *box)
{
    for (const QWidget *w = box; w; w = qobject_cast<const QComboBox *>(w->parentWidget()))
        if (const QVariant v = w->property(kBoxKindProperty); v.isValid())
            return goesTo(BoxKind(v.toInt()), BoxKind::Digits) ? LostKind::Characters : LostKind::Letters;
    return LostKind::Letters;
}

// The line edit that holds `box`'s text, where it has one.
QLineEdit *lineOf(QWidget *box)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(box);
}

// Whether `w` only holds other widgets: what stands in it is taken, not its
// whole rect. A control or a text is taken whole, whatever it holds.
bool holdsOnly(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QTabBar *>(w)
        || qobject_cast<const QToolBar *>(w) || qobject_cast<const QMenuBar *>(w)
        || qobject_cast<const QStatusBar *>(w))
        return false;
    if (qobject_cast<const QAbstractScrollArea *>(w) && !qobject_cast<const QScrollArea *>(w))
        return false;
    if (auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty())
        return false;
    const QList<QWidget *> inside = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(inside.begin(), inside.end(), [](const QWidget *c) { return !c->isWindow() && !c->isHidden(); });
}

void collectTaken(const QWidget *w, const QWidget *window, const QWidget *except, const QRect &clip, QList<QRect> &out)
{
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (!c || c == except || c->isWindow() || c->isHidden())
            continue;
        const QRect r = QRect(c->mapTo(window, QPoint(0, 0)), c->size()) & clip;
        if (r.isEmpty())
            continue;
        if (!holdsOnly(c)) {
            out << r;
            continue;
        }
        // A group's title is a text.
        if (auto *group = qobject_cast<const QGroupBox *>(c); group && !group->title().isEmpty())
            out << QRect(r.topLeft(), QSize(r.width(), group->fontMetrics().height() + 2));
        collectTaken(c, window, except, r, out);
    }
}

// The squared distance between two rects; 0 where they touch or overlap.
qint64 distance(const QRect &a, const QRect &b)
{
    const qint64 dx = std::max({0, a.left() - b.right(), b.left() - a.right()});
    const qint64 dy = std::max({0, a.top() - b.bottom(), b.top() - a.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

QString lostLettersSentence(int count, LostKind kind)
{
    const bool letters = kind == LostKind::Letters;
    const QString what = count == 1
        ? (letters ? QStringLiteral("Una lettera non inserita") : QStringLiteral("Un carattere non inserito"))
        : (letters ? QStringLiteral("%1 lettere non inserite") : QStringLiteral("%1 caratteri non inseriti"))
              .arg(count);
    return what + QStringLiteral(": controllare il testo digitato.");
}

bool takesText(const QWidget *w)
{
    if (!w || !w->isEnabled())
        return false;
    if (auto *line = qobject_cast<const QLineEdit *>(w))
        return !line->isReadOnly();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->isReadOnly();
    if (auto *rich = qobject_cast<const QTextEdit *>(w))
        return !rich->isReadOnly();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return !spin->isReadOnly();
    return false;
}

QRect freePlace(const QRect &area, const QList<QRect> &taken, const QRect &near, const QList<QSize> &sizes, int gap)
{
    const int cols = area.width() / kCell, rows = area.height() / kCell;
    if (cols <= 0 || rows <= 0)
        return {};
    // The cells anything stands on, summed from the top left.
    std::vector<int> sum(std::size_t(cols + 1) * std::size_t(rows + 1), 0);
    const auto at = [cols](int x, int y) { return std::size_t(y) * std::size_t(cols + 1) + std::size_t(x); };
    std::vector<char> used(std::size_t(cols) * std::size_t(rows), 0);
    for (const QRect &t : taken) {
        const QRect r = t.adjusted(-gap, -gap, gap, gap).translated(-area.topLeft());
        for (int y = std::max(0, r.top() / kCell); y <= std::min(rows - 1, r.bottom() / kCell); ++y)
            for (int x = std::max(0, r.left() / kCell); x <= std::min(cols - 1, r.right() / kCell); ++x)
                if (r.right() >= 0 && r.bottom() >= 0)
                    used[std::size_t(y) * std::size_t(cols) + std::size_t(x)] = 1;
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            sum[at(x + 1, y + 1)] = used[std::size_t(y) * std::size_t(cols) + std::size_t(x)] + sum[at(x, y + 1)]
                + sum[at(x + 1, y)] - sum[at(x, y)];
    // Nearest first; of places as near, one under the box, then one lined
    // up with it.
    const auto cost = [&near](const QRect &place) {
        return std::tuple(distance(place, near), place.top() > near.bottom() ? 0 : 1,
                          std::abs(place.left() - near.left()), std::abs(place.top() - near.top()));
    };
    QRect best;
    auto nearest = std::tuple(LLONG_MAX, 0, 0, 0);
    for (const QSize &size : sizes) {
        const int w = (size.width() + kCell - 1) / kCell, h = (size.height() + kCell - 1) / kCell;
        for (int y = 0; y + h <= rows; ++y)
            for (int x = 0; x + w <= cols; ++x) {
                if (sum[at(x + w, y + h)] - sum[at(x, y + h)] - sum[at(x + w, y)] + sum[at(x, y)] != 0)
                    continue;
                const QRect place(area.left() + x * kCell, area.top() + y * kCell, size.width(), size.height());
                if (const auto c = cost(place); c < nearest) {
                    nearest = c;
                    best = place;
                }
            }
    }
    return best;
}

QList<QRect> takenPlaces(const QWidget *window, const QWidget *except)
{
    QList<QRect> out;
    collectTaken(window, window, except, window->rect(), out);
    return out;
}

LostLettersNotice *LostLettersNotice::of(QWidget *box)
{
    QWidget *window = box->window();
    auto *notice = window->findChild<LostLettersNotice *>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    if (notice && notice->box_ == box && !notice->going_)
        return notice;
    if (notice) {
        notice->go();
        notice->setObjectName(QString());
    }
    return new LostLettersNotice(box);
}

LostLettersNotice::LostLettersNotice(QWidget *box)
    : QLabel(box->window())
    , box_(box)
    , kind_(kindOf(box))
{
    setObjectName(QLatin1String(kName));
    // It says; the keys and the mouse stay with the window's controls.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setMargin(2);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    hide();
    window()->installEventFilter(this);
    box->installEventFilter(this);
    // The user moved on to another control of the window: the box's loss
    // was seen to.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && box_ && now != box_ && !box_->isAncestorOf(now) && now->window() == window())
            go();
    });
    connect(box, &QObject::destroyed, this, &LostLettersNotice::go);
    followText(box);
}

// The box's text replaced (another record, a form emptied) or emptied: what
// the notice said is about a text no longer there. The user's own typing,
// and what the box makes of it at once, is told from the rest by the event
// that brought it.
void LostLettersNotice::followText(QWidget *box)
{
    const auto changed = [this](bool empty) {
        if (empty || !typing_)
            go();
    };
    if (QLineEdit *line = lineOf(box))
        connect(line, &QLineEdit::textChanged, this, [changed](const QString &t) { changed(t.isEmpty()); });
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        connect(plain, &QPlainTextEdit::textChanged, this, [changed, plain] { changed(plain->document()->isEmpty()); });
    else if (auto *rich = qobject_cast<QTextEdit *>(box))
        connect(rich, &QTextEdit::textChanged, this, [changed, rich] { changed(rich->document()->isEmpty()); });
}

void LostLettersNotice::addOne()
{
    ++count_;
    const QString sentence = lostLettersSentence(count_, kind_);
    setText(sentence);
    setAccessibleName(sentence);
    place();
    if (inTitle())
        setTitleNote(window(), this, sentence);
    else {
        raise();
        show();
    }
    // Read out once, as it comes; the count that follows is in its text.
    if (count_ == 1) {
        QAccessibleEvent alert(inTitle() ? static_cast<QObject *>(window()) : this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

bool LostLettersNotice::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == box_) {
        switch (e->type()) {
        // The box left the screen (another page, another sheet): so does
        // its loss.
        case QEvent::Hide:
            go();
            break;
        // What the user does in the box, through the end of this turn of
        // the event loop.
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonRelease:
        case QEvent::Drop:
            if (!typing_) {
                typing_ = true;
                QTimer::singleShot(0, this, [this] { typing_ = false; });
            }
            break;
        default:
            break;
        }
    } else if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest) {
        place();
    }
    return false;
}

void LostLettersNotice::place()
{
    if (!box_ || going_)
        return;
    QWidget *w = window();
    const int oneLine = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth()) + 2;
    if (w->size() == placedIn_ && oneLine == placedWidth_)
        return;
    placedIn_ = w->size();
    placedWidth_ = oneLine;
    QList<QSize> sizes;
    for (const int part : {1, 2, 3, 4}) {
        const int width = std::min(oneLine / part + 8 * (part > 1), w->width() - 4);
        if (width >= 80)
            sizes << QSize(width, heightForWidth(width));
    }
    const QRect box(box_->mapTo(w, QPoint(0, 0)), box_->size());
    const QRect place = freePlace(w->rect().adjusted(2, 2, -2, -2), takenPlaces(w, this), box, sizes);
    if (!place.isEmpty()) {
        if (inTitle_) {
            clearTitleNote(w, this);
            inTitle_ = false;
        }
        setGeometry(place);
    } else if (!inTitle_) {
        // A window full to its edges: its title says it.
        inTitle_ = true;
        hide();
    }
}

void LostLettersNotice::go()
{
    if (going_)
        return;
    going_ = true;
    hide();
    if (inTitle_ && window())
        clearTitleNote(window(), this);
    inTitle_ = false;
    deleteLater();
}

void tellLetterLeftOut(QWidget *box)
{
    if (takesText(box))
        LostLettersNotice::of(box)->addOne();
}

} // namespace zp
