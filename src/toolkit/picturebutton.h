#pragma once
// Pictures that act as buttons: a label that presses (shifted or swapped)
// and clicks, and a real push button showing a picture.
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <optional>

class QPushButton;

namespace zp {

// A picture that acts as a button. Shift variant: while pressed it sits
// 20 twips right and down of where it stood, and on release goes back to
// that place (its design place, scaled with its window if that was scaled).
// Swap variant: while pressed it shows the pressed picture instead.
// clicked() follows released() when the release is over the picture.
class PictureButton : public QLabel
{
    Q_OBJECT
public:
    enum class Press { Shift, Swap, None };
    explicit PictureButton(QWidget *parent = nullptr, Press press = Press::Shift);

    void setDesignPlaceTw(int x, int y);
    void setDesignGeometryTw(int x, int y, int w, int h);
    QPoint designPlace() const { return design_; }
    void setPixmaps(const QPixmap &normal, const QPixmap &pressed = QPixmap());
    // The shift variant's pressed look, also for a caption pressing its
    // picture: moves from where the picture stands now; shiftBack() returns
    // it there. Pressing twice does not shift twice.
    void shiftDown();
    void shiftBack();
    // How far the shift variant moves when pressed, in twips (20 right, 20 down
    // unless set).
    void setShiftTw(int right, int down) { shiftTw_ = QPoint(right, down); }
    // Lets the keyboard reach the button: Tab stops on it, a dotted frame
    // shows it has the focus, and Enter or the space bar work it as a click
    // does (released, then clicked).
    void setKeyboardReachable(bool on);

signals:
    void pressed();
    void released();
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool keyboard_ = false;
    Press press_;
    QPoint design_;
    std::optional<QPoint> home_; // where a shifted picture goes back to
    QPoint shiftTw_{20, 20};
    QPixmap normal_, pressedPixmap_;
    bool down_ = false;
};

// A push button (unlike PictureButton, a real one) named `name` showing
// `picture`, placed in twips, with a pointing hand; only Tab gives it the
// focus, so a click leaves the focus where it was.
QPushButton *pictureButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QPixmap &picture,
                           const QString &tip = QString());

} // namespace zp
