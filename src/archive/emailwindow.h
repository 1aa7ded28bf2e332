#pragma once
// frmEmail: recipient, copies, subject and text of an e-mail, handed to the
// user's mail program as a mailto: link.
#include <QPointer>
#include <QWidget>

namespace zp {

class EmailWindow : public QWidget
{
    Q_OBJECT
public:
    explicit EmailWindow(QWidget *parent = nullptr);
    // Hands the link over; closes once the desktop has taken it, says so and
    // stays on failure. Until the desktop answers, the boxes and the button
    // take no input: nothing typed meanwhile could be lost with the window,
    // and a second press sends nothing more.
    void send();
    // Whether a link handed over still waits for the desktop's answer.
    bool sending() const { return sending_; }

private:
    void setTakingInput(bool on);
    void sent(bool taken);

    QWidget *box_ = nullptr;
    bool sending_ = false;
    QPointer<QWidget> focusBefore_; // given back when the window stays
};

} // namespace zp
