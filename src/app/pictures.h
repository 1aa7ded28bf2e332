#pragma once
// Our own small pictures, drawn at run time.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zp {

// A banner with the product name on a blue gradient.
QPixmap bannerPicture(QSize size, const QString &subtitle = QString());
// A round help icon ("?"); `lit` gives the bright twin used by the blink.
QPixmap helpIcon(QSize size, bool lit = false);
// A key, for the password windows.
QPixmap keyPicture(QSize size);
// An eye, for showing or hiding typed characters.
QPixmap eyePicture(QSize size);

} // namespace zp
