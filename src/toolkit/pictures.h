#pragma once
// Our own small pictures, drawn at run time.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

namespace zp {

// The banner of bannerPicture, painted whenever the box is painted rather
// than kept as a picture, and always in full colour, enabled or not (a
// disabled banner must not look greyed out).
class BannerBox : public QWidget
{
public:
    explicit BannerBox(const QString &subtitle, QWidget *parent = nullptr)
        : QWidget(parent)
        , subtitle_(subtitle)
    { }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString subtitle_;
};

// A banner with the product name on a blue gradient.
QPixmap bannerPicture(QSize size, const QString &subtitle = QString());
// A key, for the password windows.
QPixmap keyPicture(QSize size);
// An eye, for showing or hiding typed characters.
QPixmap eyePicture(QSize size);

} // namespace zp
