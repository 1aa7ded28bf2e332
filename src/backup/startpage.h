#pragma once
// frmBackup00: the wizard's start page, where one of the four operations
// is chosen.
#include "backup/wizardframe.h"

#include <QRadioButton>

class QLabel;

namespace zp {

class PictureButton;

// An option button whose caption wraps over several lines; the whole
// caption takes the click. An arrow key moves to the option before or after
// and chooses it, as the arrows do among option buttons once one of them is
// chosen, here also while none is yet; the options stand in one column, so
// left and right go as up and down.
class WrappingOption : public QRadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect captionRect() const;
};

class BackupStartPage : public WizardFrame
{
    Q_OBJECT
public:
    BackupStartPage();

private:
    void choose(QRadioButton *chosen);
    void next();
    void help();

    QWidget *page_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *logo_ = nullptr;
    PictureButton *help_ = nullptr;
    QLabel *welcome_ = nullptr;
    QLabel *instructions_ = nullptr;
    QWidget *optionsFrame_ = nullptr;
    QList<QRadioButton *> options_; // optBakZlv, optBakIni, optRipZlv, optRipIni
};

} // namespace zp
