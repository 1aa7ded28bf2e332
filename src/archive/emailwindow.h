#pragma once
// frmEmail: recipient, copies, subject and text of an e-mail, handed to the
// user's mail program as a mailto: link.
#include "platform/services.h"

#include <QPointer>
#include <QWidget>

namespace zp {

class EmailWindow : public QWidget
{
    Q_OBJECT
public:
    explicit EmailWindow(QWidget *parent = nullptr);
    // Hands the link over; closes once the desktop has taken it, says so and
    // stays on failure. Until the desktop answers, the window says it waits
    // and its boxes and button take no input: nothing typed meanwhile could
    // be lost with the window, and a second press sends nothing more. Past
    // the patience it steps aside, keeping its texts: a launcher that fails
    // after all gives it back with them.
    void send();
    // Whether a link handed over still waits for the desktop's answer.
    bool sending() const { return sending_; }

private:
    void setTakingInput(bool on);
    void heard(HandOff said);

    QWidget *box_ = nullptr;
    bool sending_ = false;
    bool steppedAside_ = false;     // hidden while the launcher runs on
    QPointer<QWidget> focusBefore_; // given back when the window stays
};

} // namespace zp
