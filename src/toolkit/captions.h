#pragma once
// Captions and links that light up under the mouse: the colours, a bar's
// caption group, the list windows' close and print captions, and link
// labels.
#include <QColor>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>

namespace zp {

class PictureButton;

inline const QColor kCaptionHighlight{0xFF, 0, 0}; // &HFF
inline const QColor kCaptionNormal{0, 0, 0};
inline const QColor kLinkHighlight{0xC0, 0, 0}; // &HC0
inline const QColor kLinkNormal{0, 0, 0x80};    // &H800000

// Sets a label's text colour only when it differs, so hovering never
// rewrites it (and never flickers).
void setTextColour(QWidget *w, const QColor &c);
QColor textColour(const QWidget *w);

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
    // A list window builds these in its own look and hands them over; it
    // keeps no member of its own for them.
    struct Parts {
        QWidget *window = nullptr;
        PictureButton *print = nullptr;
        QLabel *printCaption = nullptr;
        QLabel *close = nullptr;
        QLabel *closePressed = nullptr; // the pressed face, over the close picture
        QLabel *closeCaption = nullptr;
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

} // namespace zp
