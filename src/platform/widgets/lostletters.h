#pragma once
// The letters a key press typed that the program left out (borrowedkeys.h),
// said beside the box they were typed into, in its window: a line that takes
// no focus, no key and no click, so that whatever the user goes on typing
// lands where it is typed. Each further loss in the box updates its count;
// the line goes when the focus moves on to another control of the window,
// and with the window.
#include <QLabel>
#include <QPointer>

namespace zp {

// The sentence that `count` letters typed into the box under it were left
// out.
QString lostLettersSentence(int count);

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

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    explicit LostLettersNotice(QWidget *box);
    // Under the box, or over it where the window ends below.
    void place();

    QPointer<QWidget> box_;
    int count_ = 0;
};

// Says in `box`'s window that a letter typed into `box` was left out.
void tellLetterLeftOut(QWidget *box);

} // namespace zp
