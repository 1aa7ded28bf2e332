/*
 * Turns mouse and key input on a picture label into signals, and builds a real push button that
 * shows a picture. A press sets down_ and shifts or swaps the picture; the release puts the look
 * back before it emits, so handlers find the picture at rest. The keys emit the same released and
 * clicked pair without the pressed look.
 */
#include "toolkit/picturebutton.h"

#include "toolkit/clickables.h"
#include "toolkit/twips.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace zp {

QPushButton *pictureButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QPixmap &picture,
                           const QString &tip)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTw(b, x, y, w, h);
    b->setIcon(QIcon(picture));
    b->setIconSize(picture.size());
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::TabFocus);
    // Enter works the button that has the focus, as the space bar does.
    b->setAutoDefault(true);
    return b;
}

PictureButton::PictureButton(QWidget *parent, Press press)
    : QLabel(parent)
    , press_(press)
{
    trackMouse(this);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setDesignPlaceTw(int x, int y)
{
    design_ = QPoint(tw(x), tw(y));
    move(design_);
}

void PictureButton::setDesignGeometryTw(int x, int y, int w, int h)
{
    design_ = QPoint(tw(x), tw(y));
    setGeometry(QRect(design_, QSize(tw(w), tw(h))));
}

void PictureButton::setPixmaps(const QPixmap &normal, const QPixmap &pressedPixmap)
{
    normal_ = normal;
    pressedPixmap_ = pressedPixmap;
    setPixmap(normal_);
}

void PictureButton::shiftDown()
{
    // A second call would take the shifted place as home: a picture at 100 moved to 101 would then
    // go back to 101, not 100.
    if (home_)
        return;
    home_ = pos();
    move(*home_ + QPoint(tw(shiftTw_.x()), tw(shiftTw_.y())));
}

void PictureButton::shiftBack()
{
    // Back to where it stood, never the offset taken away: presses cannot
    // add up.
    if (home_)
        move(*home_);
    home_.reset();
}

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    down_ = true;
    if (press_ == Press::Shift)
        shiftDown();
    else if (press_ == Press::Swap && !pressedPixmap_.isNull())
        setPixmap(pressedPixmap_);
    e->accept();
    emit pressed();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *e)
{
    // A release without a press before it emits nothing.
    if (!down_)
        return;
    down_ = false;
    if (press_ == Press::Shift)
        shiftBack();
    else if (press_ == Press::Swap && !normal_.isNull())
        setPixmap(normal_);
    // Read before released() runs its handlers, which may resize the button. The position is
    // rounded first: at a width of 40, x = 39.4 is inside and 39.5 becomes 40, outside.
    const bool inside = rect().contains(e->position().toPoint());
    // A handler of released() may delete the button; self is then null and clicked() is not
    // emitted.
    QPointer<PictureButton> self(this);
    emit released();
    if (self && inside)
        emit clicked();
}

void PictureButton::mouseMoveEvent(QMouseEvent *e)
{
    emit hovered();
    QLabel::mouseMoveEvent(e);
}

void PictureButton::enterEvent(QEnterEvent *e)
{
    emit hovered();
    QLabel::enterEvent(e);
}

void PictureButton::setKeyboardReachable(bool on)
{
    keyboard_ = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    update();
}

void PictureButton::keyPressEvent(QKeyEvent *e)
{
    const bool works = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    // Enter on the number pad carries KeypadModifier, so that one is let through; with Ctrl, Shift
    // or Alt held the key goes on to QLabel.
    if (!keyboard_ || !works || (e->modifiers() & ~Qt::KeypadModifier)) {
        QLabel::keyPressEvent(e);
        return;
    }
    e->accept();
    QPointer<PictureButton> self(this);
    emit released();
    if (self)
        emit clicked();
}

void PictureButton::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (!keyboard_ || !hasFocus())
        return;
    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    // A one pixel outline reaches one past the rectangle's size, so without the -1 the right and
    // bottom edges would be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureButton::focusInEvent(QFocusEvent *e)
{
    QLabel::focusInEvent(e);
    update();
}

void PictureButton::focusOutEvent(QFocusEvent *e)
{
    QLabel::focusOutEvent(e);
    update();
}

} // namespace zp
