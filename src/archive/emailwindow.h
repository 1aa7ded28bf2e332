#pragma once
// frmEmail: recipient, copies, subject and text of an e-mail, handed to the
// user's mail program as a mailto: link.
#include <QWidget>

namespace zp {

class EmailWindow : public QWidget
{
    Q_OBJECT
public:
    explicit EmailWindow(QWidget *parent = nullptr);
    // Hands the link over; closes on success, says so and stays on failure.
    void send();
};

} // namespace zp
