#pragma once
// The login window: the password prompt the program opens with.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace zp {

class PictureButton;

// The first window: asks for the password and opens the main window.
class LoginWindow : public QWidget
{
    Q_OBJECT
public:
    // `stored` is the scrambled password read from the store.
    explicit LoginWindow(const QString &stored, QWidget *parent = nullptr);

    void check();     // "Entra"
    void blinkTick(); // one tick of the help icon's blink
    int blinks() const { return blinks_; }

private:
    void buildBanners();
    void buildPasswordBox();
    void buildLinks();
    void buildTimer();
    void connectControls();
    void showHelpTopic();
    void openPasswordChange();

    QLineEdit *password_ = nullptr;
    QPushButton *enter_ = nullptr;
    QLabel *changeLink_ = nullptr, *prompt_ = nullptr;
    QLabel *help_ = nullptr, *helpLit_ = nullptr;
    QWidget *panel_ = nullptr;
    QTimer *blinkTimer_ = nullptr;
    QString stored_; // the scrambled password as the store held it
    int blinks_ = 0; // swaps of the help icon so far
};

} // namespace zp
