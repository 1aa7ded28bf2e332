#pragma once
// The letters a key press typed that the program left out (borrowedkeys.h),
// said in the window of the box they were typed into: a short line that
// takes no focus, no key and no click, so that whatever the user goes on
// typing lands where it is typed. It stands where the window holds nothing,
// as near the box as that allows, and never over a control or a text; where
// the window has no such place, the window's title says it. It is announced
// to assistive technology as an alert. Each further loss in the box updates
// its count; it goes when the box's text is replaced or emptied, when the
// focus moves on to another control of the window, when the box is hidden,
// and with the box or the window.
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QSize>

namespace zp {

// What was typed into the box: letters, or any sign where the box takes
// digits or a code's few signs.
enum class LostKind { Letters, Characters };

// The sentence that `count` letters (or signs) typed were left out.
QString lostLettersSentence(int count, LostKind kind = LostKind::Letters);

// Whether `w` is a control that takes typed text: a letter typed elsewhere
// had nowhere to go, lost or not.
bool takesText(const QWidget *w);

// The free place nearest `near` for a notice of one of `sizes` (the
// first preferred where two are as near) in `area`, clear of every rect of
// `taken` by `gap` pixels; empty where there is none.
QRect freePlace(const QRect &area, const QList<QRect> &taken, const QRect &near, const QList<QSize> &sizes,
                int gap = 2);

// The rects, in `window`'s coordinates, that the window's visible controls
// and texts stand on, `except` and its children left out; a container is
// taken by what it holds, not whole.
QList<QRect> takenPlaces(const QWidget *window, const QWidget *except = nullptr);

class LostLettersNotice : public QLabel
{
    Q_OBJECT
public:
    // The notice of `box`'s window, made for `box` where it has none or
    // has one for another box.
    static LostLettersNotice *of(QWidget *box);

    // One more letter left out of the box.
    void addOne();
    QWidget *box() const { return box_; }
    int count() const { return count_; }
    // Whether it is said in the window's title, the window having no free
    // place for it.
    bool inTitle() const { return inTitle_; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    explicit LostLettersNotice(QWidget *box);
    void place();
    // Takes the notice away at once; the object follows later.
    void go();
    void followText(QWidget *box);

    QPointer<QWidget> box_;
    int count_ = 0;
    LostKind kind_ = LostKind::Letters;
    bool inTitle_ = false;
    bool typing_ = false; // the box is handling what the user did
    QSize placedIn_;
    int placedWidth_ = 0;
    bool going_ = false;
};

// Says in `box`'s window that a letter typed into `box` was left out;
// nothing where `box` takes no text.
void tellLetterLeftOut(QWidget *box);

} // namespace zp
