#pragma once
// Our own small pictures, drawn at run time.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

namespace zp {

// A picture that always draws in full colour, enabled or not (a disabled
// banner must not look greyed out).
class PictureBox : public QWidget
{
public:
    explicit PictureBox(QWidget *parent = nullptr)
        : QWidget(parent)
    { }
    void setPicture(const QPixmap &pm)
    {
        pm_ = pm;
        update();
    }
    const QPixmap &picture() const { return pm_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap pm_;
};

// A banner with the product name on a blue gradient.
QPixmap bannerPicture(QSize size, const QString &subtitle = QString());
// A round help icon ("?"); `lit` gives the bright twin used by the blink.
QPixmap helpIcon(QSize size, bool lit = false);
// A key, for the password windows.
QPixmap keyPicture(QSize size);
// An eye, for showing or hiding typed characters.
QPixmap eyePicture(QSize size);

} // namespace zp
