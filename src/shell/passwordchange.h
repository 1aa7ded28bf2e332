#pragma once
// The password change: its checks, decided without a window, and the
// window that asks for the old and new password.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zp {

class PictureButton;

// The outcome of a password change, decided without a window.
struct PasswordChangeCheck {
    enum Outcome { Mismatch, WrongOldPassword, TooShort, NotTypeable, TooLong, Accepted };
    Outcome outcome;
    QString newPassword; // the new password upper-cased and trimmed
    QString newStored;   // its scrambled form, when accepted
};

// The checks of "Accetta", in their order.
PasswordChangeCheck checkPasswordChange(const QString &oldTyped, const QString &newTyped, const QString &confirmTyped,
                                        const QString &stored);

// Replaces the password: old, new and new again.
class PasswordChangeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PasswordChangeWindow(const QString &stored, QWidget *parent = nullptr);

    void change();      // "Accetta"
    void toggleShown(); // show / hide the typed characters

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void buildHeader();
    void buildPasswordBoxes();
    void buildCommands();
    void updateOk();

    QLineEdit *oldPassword_ = nullptr, *newPassword_ = nullptr, *confirmation_ = nullptr;
    QPushButton *accept_ = nullptr;
    QLabel *prompt_ = nullptr;
    PictureButton *showPasswords_ = nullptr, *help_ = nullptr;
    QWidget *panel_ = nullptr;
    QString stored_; // the scrambled password in force
};

} // namespace zp
