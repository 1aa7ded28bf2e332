#pragma once
// The shell's pictures, drawn at run time.
// Windows ask toolkit/pictures.h, the one picture source, not this file.
#include <QColor>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

namespace zp {

// A banner with the product name and a subtitle.
QPixmap drawBanner(QSize size, const QString &subtitle, const QColor &back);
// The turtle mark of the program, on `back`.
QPixmap drawLogoMark(QSize size, const QColor &back, int pose = 0);
// The turtle mark alone, fitted into `area` over what `p` holds already.
void paintLogoMark(QPainter &p, const QRectF &area);
// One frame (1..8) of the main window's animation.
QPixmap drawFadeFrame(int frame, QSize size);
// The sheets of paper beside the declaration list.
QPixmap drawSheets(QSize size);
// A module button picture with its caption.
enum class ModulePicture { Archive, Backup, Law, Tools };
QPixmap drawModulePicture(ModulePicture kind, QSize size);
// Small icons; HelpLit is the help blink's bright twin.
enum class SmallIcon { Info, Help, HelpLit, Print, Exit, Pdf, Web, Mail };
QPixmap drawIcon(SmallIcon kind, QSize size);
// A flat button picture with a caption; `down` draws it pressed.
QPixmap drawCaptionButton(const QString &caption, QSize size, bool down = false);
// The logo window's two pictures; the second is black where the window's
// background is meant to show through.
QPixmap drawFirstLogo(QSize size);
QPixmap drawSecondLogo(QSize size);
// The about window's portrait panel.
QPixmap drawPanel(QSize size);
// A key, for the password windows.
QPixmap keyPicture(QSize size);
// An eye, for showing or hiding typed characters.
QPixmap eyePicture(QSize size);

} // namespace zp
