#include "platform/widgets/lostletters.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace zp {

namespace {

const char *const kName = "lettereNonInserite";
// The notice is never narrower than this, however narrow the box.
constexpr int kMinWidth = 360;

} // namespace

QString lostLettersSentence(int count)
{
    return (count == 1 ? QStringLiteral("Una lettera digitata non è stata inserita in questa casella: il tasto che la "
                                        "portava ha cambiato significato prima che il programma potesse leggerlo")
                       : QStringLiteral("%1 lettere digitate non sono state inserite in questa casella: i tasti che "
                                        "le portavano hanno cambiato significato prima che il programma potesse "
                                        "leggerli")
                             .arg(count))
        + QStringLiteral(", e il programma non inserisce una lettera di cui non è certo. "
                         "Controllare il testo digitato e inserire di nuovo ciò che manca.");
}

LostLettersNotice *LostLettersNotice::of(QWidget *box)
{
    QWidget *window = box->window();
    auto *notice = window->findChild<LostLettersNotice *>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    if (notice && notice->box_ == box)
        return notice;
    delete notice;
    return new LostLettersNotice(box);
}

LostLettersNotice::LostLettersNotice(QWidget *box)
    : QLabel(box->window())
    , box_(box)
{
    setObjectName(QLatin1String(kName));
    // It says; the keys and the mouse stay with the window's controls.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setMargin(4);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    window()->installEventFilter(this);
    box->installEventFilter(this);
    // The user moved on to another control of the window: the box's loss
    // was seen to.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != box_ && now->window() == window())
            deleteLater();
    });
    connect(box, &QObject::destroyed, this, &QObject::deleteLater);
}

void LostLettersNotice::addOne()
{
    ++count_;
    setText(lostLettersSentence(count_));
    place();
    raise();
    show();
}

bool LostLettersNotice::eventFilter(QObject *watched, QEvent *e)
{
    // The box left the screen (another page, another sheet): so does its
    // loss.
    if (watched == box_ && e->type() == QEvent::Hide)
        deleteLater();
    else if (e->type() == QEvent::Resize || e->type() == QEvent::Move)
        place();
    return false;
}

void LostLettersNotice::place()
{
    if (!box_)
        return;
    QWidget *w = window();
    const QRect box(box_->mapTo(w, QPoint(0, 0)), box_->size());
    const int width = std::min(std::max(box.width(), kMinWidth), std::max(1, w->width() - 8));
    const int height = heightForWidth(width);
    const int x = std::clamp(box.left(), 4, std::max(4, w->width() - width - 4));
    const int y = box.bottom() + 1 + height <= w->height() ? box.bottom() + 1 : std::max(0, box.top() - height);
    setGeometry(x, y, width, height);
}

void tellLetterLeftOut(QWidget *box)
{
    if (box)
        LostLettersNotice::of(box)->addOne();
}

} // namespace zp
