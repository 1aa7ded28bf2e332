#pragma once
// Small interaction idioms every window shares: focus colour, Enter order,
// picture buttons, caption hover and link hover. Written once, attached to
// the controls each window names.
#include <QColor>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

class QPushButton;

namespace zp {

inline const QColor kFocusColour{0xFF, 0xFF, 0xC0}; // &HC0FFFF
inline const QColor kCaptionHighlight{0xFF, 0, 0};  // &HFF
inline const QColor kCaptionNormal{0, 0, 0};
inline const QColor kLinkHighlight{0xC0, 0, 0}; // &HC0
inline const QColor kLinkNormal{0, 0, 0x80};    // &H800000

// Background `kFocusColour` while the box has the focus, `leaving` after.
void addFocusHighlight(QWidget *box, const QColor &leaving);

// Enter (Return or keypad Enter) in each box moves the focus to the next box
// of `order`; with `ring` the last leads back to the first, otherwise Enter in
// the last does nothing. A line edit never sees the key; a multi-line box
// does not get a new line from it either.
void setEnterOrder(const QList<QWidget *> &order, bool ring = true);
// Enter in `box` moves the focus to `next`.
void setEnterNext(QWidget *box, QWidget *next);
// Moves the focus to `box` as Enter or a choice does: unlike Tab, it leaves
// the box's text unselected, the caret where it was, so the next key does
// not replace the text.
void focusBox(QWidget *box);
// Enter in `box` runs `action` (the key is swallowed).
void onEnter(QWidget *box, std::function<void()> action);

// A box's value, read through the editor's user property: a line edit's
// text, a multi-line box's plain text, a combo's current text, a button's
// ticked state. A label, which has none, gives its text; a rich text box its
// plain text. Invalid for any other widget (or none).
QVariant boxValue(const QWidget *box);
// Puts a value into a box as the program writes one (an import, a record
// shown, a setting read at opening), through the same property. The box
// shows it from its first character, caret at the start, as a box the user
// typed into would after Home; a list's current entry becomes the one that
// matches the text, or none. False for any other widget.
bool setBoxValue(QWidget *box, const QVariant &value);

// Sets a label's text colour only when it differs, so hovering never
// rewrites it (and never flickers).
void setTextColour(QWidget *w, const QColor &c);
QColor textColour(const QWidget *w);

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

// The captions of a bar of picture buttons: pointing at a member (its
// picture or caption) turns its caption red and the others black; pointing
// at a surface turns all black.
class CaptionHoverGroup : public QObject
{
    Q_OBJECT
public:
    explicit CaptionHoverGroup(QObject *parent = nullptr);
    // `hotspots` are the widgets that light `caption` (the picture and the
    // caption itself).
    void addMember(QLabel *caption, const QList<QWidget *> &hotspots);
    void addSurface(QWidget *surface);
    void highlight(QLabel *caption);
    void resetAll();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Member {
        QPointer<QLabel> caption;
        QList<QPointer<QWidget>> hotspots;
    };
    QList<Member> members_;
    QList<QPointer<QWidget>> surfaces_;
};

// The close and print commands of a list window, drawn as pictures with a
// caption under each. A caption shows while the mouse moves over its picture
// and hides on a move over the window's own surface (surfaceMoved). A press
// on the close picture or its caption puts the pressed face in its place;
// the window then closes on the release over the caption (when the press was
// there), on a move over the pressed face or on one over the surface. A
// press on the print caption sinks the print picture, a further press sinks
// it further; the release puts it back in its design place and prints when
// it is over the caption.
class CloseAndPrintCaptions : public QObject
{
    Q_OBJECT
public:
    struct Parts {
        QWidget *window;
        PictureButton *print;
        QLabel *printCaption;
        QLabel *close;
        QLabel *closePressed; // the pressed face, over the close picture
        QLabel *closeCaption;
    };
    explicit CloseAndPrintCaptions(const Parts &parts);

    // The pressed face shows: the next move closes the window.
    bool closePressed() const;
    // A move over the window's own surface (its background, its list):
    // hides both captions and closes the window when the close picture is
    // pressed. True when it closed the window.
    bool surfaceMoved();

signals:
    // The print picture clicked, or its caption released over it.
    void printRequested();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Parts parts_;
    bool pressedOnCaption_ = false;
};

// A label that acts as a link: `highlight` under the mouse, `normal` again
// over any of `resetSurfaces`.
void addLinkHover(QLabel *label, const QColor &highlight, const QColor &normal, const QList<QWidget *> &resetSurfaces);

// Runs `action` when any mouse button is released over `w` (a label or
// picture acting on mouse up).
void onMouseUp(QWidget *w, std::function<void()> action);
// Runs `action` when the left button is released inside `w` (a label acting
// as a button); no button release reaches `w` itself.
void onLeftClick(QWidget *w, std::function<void()> action);

// A push button (unlike PictureButton, a real one) named `name` showing
// `picture`, placed in twips, with a pointing hand; only Tab gives it the
// focus, so a click leaves the focus where it was.
QPushButton *pictureButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QPixmap &picture,
                           const QString &tip = QString());

// The flags of a fixed-size dialog window with a title and only the close
// button.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

// Lets the keyboard reach a label that acts on the mouse: Tab stops on it, a
// frame shows it has the focus, and Enter or the space bar run `action`.
void onLabelKey(QLabel *label, std::function<void()> action);

// Puts a window, frame included, in the middle of its screen's available
// area.
void centreOnScreen(QWidget *window);

// Keeps `container` centred in `window` without resizing it; a window
// smaller than the container cuts its left and top (halves toward zero).
void centreContainer(QWidget *window, QWidget *container);
// The same, again whenever `window` is resized.
void keepCentred(QWidget *window, QWidget *container);

// Mouse tracking for a widget and, through it, hover moves.
void trackMouse(QWidget *w);

// In every window with a menu bar, a key that is the shortcut of one of its
// menu items runs that item, even when the focused box would take the key
// as one of its own editing keys (a line edit's Ctrl+U deletes the line).
// Installed once for the whole program; calling it again does nothing.
void letMenuShortcutsWin();

} // namespace zp
