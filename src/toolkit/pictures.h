#pragma once
// The one source of the program's pictures, all drawn at run time: a
// picture by its kind and size, and the few that carry words of the
// window asking. The drawings live in toolkit/pictures/, one file for each
// family of look.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

namespace zp {

enum class Picture {
    // The shell's small icons; HelpLit is the help blink's bright twin.
    Info,
    Help,
    HelpLit,
    Print,
    Exit,
    Pdf,
    Web,
    Mail,
    // The shell's module buttons, with their captions.
    ModuleArchive,
    ModuleBackup,
    ModuleLaw,
    ModuleTools,
    // The shell's larger pictures: the sheets beside the declaration list,
    // the logo window's two pictures (the second black where the window
    // shows through), the about window's portrait panel, and the password
    // windows' key and eye.
    Sheets,
    FirstLogo,
    SecondLogo,
    AboutPanel,
    Key,
    Eye,
    // The declaration window, each drawn on its design size: the tiled
    // background, the logo, the toolbar's icons, the arrows.
    DeclarationTile,
    DeclarationLogo,
    DeclarationImport,
    DeclarationPrint,
    DeclarationClear,
    DeclarationHelp,
    DeclarationClose, // pressed: the closing picture's pressed twin
    ArrowDown,
    ArrowUp,
    PageForward,
    PageBack,
    // The tools' icons (pressed: a darker twin), the tax-code card and the
    // launcher's background tile.
    ToolImport,
    ToolHelp,
    ToolNewSheet,
    ToolCopy,
    ToolPrint,
    ToolCalculate,
    ToolClose,
    ToolCheck,
    ToolTaxCode,
    ToolVat,
    ToolCard,
    ToolEuro,
    ToolAge,
    ToolPostIt,
    ToolHourGlass,
    ToolEmblem,
    TaxCodeCard,
    LauncherTile,
    // The law reader: its banner, the emblem above an article, the front
    // page of the Gazzetta Ufficiale, a chapter's bullet, copying.
    LawBanner,
    LawEmblem,
    Gazette,
    ChapterBullet,
    LawCopy,
    // The backup wizard: its logo, the pointing hands, the question mark.
    BackupLogo,
    HandRight,
    HandLeft,
    BackupHelp,
    // The archive: the four page buttons, the commands and the bin, moving
    // through the records, the buttons beside the boxes, help, leaving and
    // the record list's logo.
    ArchivePeople,
    ArchiveFacts,
    ArchiveContacts,
    ArchiveDocuments,
    ArchiveNew,
    ArchiveSave,
    ArchivePrint,
    ArchiveFind,
    ArchiveBinEmpty,
    ArchiveBinFull,
    ArchiveFirst,
    ArchivePrev,
    ArchiveNext,
    ArchiveLast,
    ArchivePhone,
    ArchiveOffice,
    ArchiveFax,
    ArchiveMobile,
    ArchiveWeb,
    ArchiveMail,
    ArchiveCheck,
    ArchiveAge,
    ArchiveFolder,
    ArchiveRun,
    ArchiveHelp,
    ArchiveExit,
    ArchiveClose, // pressed: a darker twin
    ArchiveLogo,
};

// A picture of `kind` at `size`, in pixels; `pressed` gives the pressed
// twin of the kinds that have one (the shell's small icons, sunk one pixel;
// the tools' icons, DeclarationClose, ArchiveClose).
QPixmap picture(Picture kind, QSize size, bool pressed = false);

// The declaration window's pictures' design sizes.
inline constexpr QSize kDeclarationTileSize(72, 71);
inline constexpr QSize kDeclarationLogoSize(303, 58);
inline constexpr QSize kDeclarationIconSize(32, 32);
inline constexpr QSize kDeclarationButtonFaceSize(142, 34);

// Pictures that carry words.
// A banner with the product name and a subtitle on `back`; the shell's
// grey when none is given.
QPixmap bannerPicture(QSize size, const QString &subtitle, const QColor &back);
QPixmap bannerPicture(QSize size, const QString &subtitle = QString());
// The same, painted straight onto `p` from (0, 0).
void paintBanner(QPainter &p, QSize size, const QString &subtitle, const QColor &back);
// The turtle mark of the program, on `back`; `pose` moves its legs.
QPixmap logoMarkPicture(QSize size, const QColor &back, int pose = 0);
// The same mark alone, the program's emblem, fitted into `area` over what
// `p` holds already (a clear ground for the desktop's icons).
void paintEmblem(QPainter &p, const QRectF &area);
// One frame (1..8) of the main window's animation.
QPixmap fadeFramePicture(int frame, QSize size);
// A flat button picture with a caption; `down` draws it pressed.
QPixmap captionButtonPicture(const QString &caption, QSize size, bool down = false);
// A caption drawn as a picture (the tools launcher's names).
QPixmap captionPicture(const QString &text, QSize size, const QColor &colour, int pointSize);
// The declaration window's Avvia / Trova button faces.
QPixmap buttonFacePicture(QSize size, const QString &word, bool open);
// Words in the backup wizard's title lettering on a transparent ground.
QPixmap wizardWordsPicture(const QString &text, QSize size);
// The glyphs of the backup wizard's step buttons.
enum class StepGlyph { Folder, File, Carry };
QIcon stepGlyph(StepGlyph kind);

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

} // namespace zp
