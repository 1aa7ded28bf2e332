/*
 * Turns a picture request into a call to the drawing code of the family it belongs to. The
 * function picture() looks the kind up in four tables that translate it into a family's own
 * enumerator, then checks the one declaration picture with a pressed twin, and last searches a
 * table of drawing functions that need a size alone. Pictures that carry words, a colour, a pose
 * or a frame number have their own entry points, which forward their arguments. Nothing is cached
 * at this level, so a repeated request runs the family's code again.
 */
#include "toolkit/pictures.h"

#include "toolkit/pictures/archive.h"
#include "toolkit/pictures/backup.h"
#include "toolkit/pictures/declaration.h"
#include "toolkit/pictures/law.h"
#include "toolkit/pictures/shell.h"
#include "toolkit/pictures/tools.h"

#include <QPainter>

#include <cstddef>
#include <optional>

namespace zp {

namespace {

// Shared by the two-argument bannerPicture and BannerBox, so a banner kept as a picture and one
// painted live have the same ground.
const QColor kBannerBack(0xC0, 0xC0, 0xC0);

// Each family's own kinds, by the picture they draw.
template <typename Kind>
struct KindOf {
    Picture picture;
    Kind kind;
};

constexpr KindOf<SmallIcon> kSmallIcons[] = {{Picture::Info, SmallIcon::Info},       {Picture::Help, SmallIcon::Help},
                                             {Picture::HelpLit, SmallIcon::HelpLit}, {Picture::Print, SmallIcon::Print},
                                             {Picture::Exit, SmallIcon::Exit},       {Picture::Pdf, SmallIcon::Pdf},
                                             {Picture::Web, SmallIcon::Web},         {Picture::Mail, SmallIcon::Mail}};

constexpr KindOf<ModulePicture> kModulePictures[] = {{Picture::ModuleArchive, ModulePicture::Archive},
                                                     {Picture::ModuleBackup, ModulePicture::Backup},
                                                     {Picture::ModuleLaw, ModulePicture::Law},
                                                     {Picture::ModuleTools, ModulePicture::Tools}};

constexpr KindOf<ToolIcon> kToolIcons[] = {{Picture::ToolImport, ToolIcon::Import},
                                           {Picture::ToolHelp, ToolIcon::Help},
                                           {Picture::ToolNewSheet, ToolIcon::NewSheet},
                                           {Picture::ToolCopy, ToolIcon::Copy},
                                           {Picture::ToolPrint, ToolIcon::Print},
                                           {Picture::ToolCalculate, ToolIcon::Calculate},
                                           {Picture::ToolClose, ToolIcon::Close},
                                           {Picture::ToolCheck, ToolIcon::Check},
                                           {Picture::ToolTaxCode, ToolIcon::TaxCode},
                                           {Picture::ToolVat, ToolIcon::Vat},
                                           {Picture::ToolCard, ToolIcon::Card},
                                           {Picture::ToolEuro, ToolIcon::Euro},
                                           {Picture::ToolAge, ToolIcon::Age},
                                           {Picture::ToolPostIt, ToolIcon::PostIt},
                                           {Picture::ToolHourGlass, ToolIcon::HourGlass},
                                           {Picture::ToolEmblem, ToolIcon::Emblem}};

// ArchiveIcon::ClosePressed has no row because no Picture value stands for it; picture() puts it
// in place of Close when the pressed twin is wanted.
constexpr KindOf<ArchiveIcon> kArchiveIcons[] = {
    {Picture::ArchivePeople, ArchiveIcon::People},     {Picture::ArchiveFacts, ArchiveIcon::Facts},
    {Picture::ArchiveContacts, ArchiveIcon::Contacts}, {Picture::ArchiveDocuments, ArchiveIcon::Documents},
    {Picture::ArchiveNew, ArchiveIcon::New},           {Picture::ArchiveSave, ArchiveIcon::Save},
    {Picture::ArchivePrint, ArchiveIcon::Print},       {Picture::ArchiveFind, ArchiveIcon::Find},
    {Picture::ArchiveBinEmpty, ArchiveIcon::BinEmpty}, {Picture::ArchiveBinFull, ArchiveIcon::BinFull},
    {Picture::ArchiveFirst, ArchiveIcon::First},       {Picture::ArchivePrev, ArchiveIcon::Prev},
    {Picture::ArchiveNext, ArchiveIcon::Next},         {Picture::ArchiveLast, ArchiveIcon::Last},
    {Picture::ArchivePhone, ArchiveIcon::Phone},       {Picture::ArchiveOffice, ArchiveIcon::Office},
    {Picture::ArchiveFax, ArchiveIcon::Fax},           {Picture::ArchiveMobile, ArchiveIcon::Mobile},
    {Picture::ArchiveWeb, ArchiveIcon::Web},           {Picture::ArchiveMail, ArchiveIcon::Mail},
    {Picture::ArchiveCheck, ArchiveIcon::Check},       {Picture::ArchiveAge, ArchiveIcon::Age},
    {Picture::ArchiveFolder, ArchiveIcon::Folder},     {Picture::ArchiveRun, ArchiveIcon::Run},
    {Picture::ArchiveHelp, ArchiveIcon::Help},         {Picture::ArchiveExit, ArchiveIcon::Exit},
    {Picture::ArchiveClose, ArchiveIcon::Close},       {Picture::ArchiveLogo, ArchiveIcon::Logo}};

// Searches the table from the front and returns the first match. The array is taken by reference
// so that N is deduced, and a table can gain rows without a count to keep in step. The optional
// separates "not in this family" from an enumerator whose value is zero: ArchivePeople gives
// ArchiveIcon::People, which is 0, yet the result still tests true.
template <typename Kind, std::size_t N>
std::optional<Kind> kindOf(const KindOf<Kind> (&table)[N], Picture picture)
{
    for (const KindOf<Kind> &k : table)
        if (k.picture == picture)
            return k.kind;
    // Not an error: picture() takes an empty result as the signal to try the next family.
    return std::nullopt;
}

// The pictures drawn by a function of their size alone.
struct Drawing {
    Picture picture;
    // A plain function pointer, so a row can hold a named function or a lambda without captures. A
    // drawing that needs more than the size has to fix the extra argument inside such a lambda, as
    // the arrows and hands do.
    QPixmap (*draw)(QSize);
};

// A kind whose look depends on the pressed state cannot be served from here, since the state is
// not passed on; DeclarationClose is therefore handled in picture().
constexpr Drawing kDrawings[] = {
    {Picture::Sheets, drawSheets},
    {Picture::FirstLogo, drawFirstLogo},
    {Picture::SecondLogo, drawSecondLogo},
    {Picture::AboutPanel, drawPanel},
    {Picture::Key, keyPicture},
    {Picture::Eye, eyePicture},
    {Picture::DeclarationTile, declpictures::tile},
    {Picture::DeclarationLogo, declpictures::logo},
    {Picture::DeclarationImport, declpictures::importIcon},
    {Picture::DeclarationPrint, declpictures::printIcon},
    {Picture::DeclarationClear, declpictures::clearIcon},
    {Picture::DeclarationHelp, declpictures::helpIcon},
    {Picture::ArrowDown, [](QSize size) { return declpictures::arrow(size, true); }},
    {Picture::ArrowUp, [](QSize size) { return declpictures::arrow(size, false); }},
    {Picture::PageForward, [](QSize size) { return declpictures::pageArrow(size, true); }},
    {Picture::PageBack, [](QSize size) { return declpictures::pageArrow(size, false); }},
    {Picture::TaxCodeCard, taxCodeCardPicture},
    {Picture::LauncherTile, launcherTile},
    {Picture::LawBanner, lawBanner},
    {Picture::LawEmblem, lawEmblem},
    {Picture::Gazette, gazettePicture},
    {Picture::ChapterBullet, chapterBullet},
    {Picture::LawCopy, copyIcon},
    {Picture::BackupLogo, backupart::logo},
    {Picture::HandRight, [](QSize size) { return backupart::hand(true, size); }},
    {Picture::HandLeft, [](QSize size) { return backupart::hand(false, size); }},
    {Picture::BackupHelp, backupart::questionMark},
};

// A small icon pressed: the same icon, sunk one pixel.
QPixmap sunkIcon(SmallIcon icon, QSize size)
{
    QPixmap pressed(size);
    // A new pixmap's contents are undefined, and the icon leaves the top row and left column
    // uncovered, so the ground must be cleared first.
    pressed.fill(Qt::transparent);
    // The icon is made one pixel smaller each way so that the shift does not push it over the
    // edge: for 16 x 16 a 15 x 15 icon lands on pixels 1 to 15. The painter is a temporary that
    // ends with this statement, before the pixmap is returned.
    QPainter(&pressed).drawPixmap(1, 1, drawIcon(icon, size - QSize(1, 1)));
    return pressed;
}

} // namespace

// The tables share no kind, so the order of the lookups does not change the result; a kind listed
// twice would be answered by the earlier table. For kinds without a pressed twin, such as the
// module buttons, `pressed` is ignored.
QPixmap picture(Picture kind, QSize size, bool pressed)
{
    if (const auto icon = kindOf(kSmallIcons, kind))
        return pressed ? sunkIcon(*icon, size) : drawIcon(*icon, size);
    if (const auto module = kindOf(kModulePictures, kind))
        return drawModulePicture(*module, size);
    if (const auto tool = kindOf(kToolIcons, kind))
        return toolIcon(*tool, size, pressed);
    // The archive models the pressed state as a separate enumerator, so the swap happens here: a
    // pressed ArchiveClose asks for ClosePressed, while a pressed ArchiveSave still asks for Save.
    if (const auto icon = kindOf(kArchiveIcons, kind))
        return archiveIcon(pressed && *icon == ArchiveIcon::Close ? ArchiveIcon::ClosePressed : *icon, size);
    if (kind == Picture::DeclarationClose)
        return declpictures::closeIcon(size, pressed);
    for (const Drawing &d : kDrawings)
        if (d.picture == kind)
            return d.draw(size);
    // Reached by a kind that has no row and no special case, for example an enumerator newly added
    // to Picture. The caller then gets a null pixmap rather than a failure.
    return QPixmap();
}

QPixmap bannerPicture(QSize size, const QString &subtitle, const QColor &back)
{
    return drawBanner(size, subtitle, back);
}

QPixmap bannerPicture(QSize size, const QString &subtitle)
{
    return drawBanner(size, subtitle, kBannerBack);
}

// The banner is laid out from the box's current size at each paint, so a resized box needs no
// stored picture to be renewed.
void BannerBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintBanner(p, size(), subtitle_, kBannerBack);
}

QPixmap logoMarkPicture(QSize size, const QColor &back, int pose)
{
    return drawLogoMark(size, back, pose);
}

void paintEmblem(QPainter &p, const QRectF &area)
{
    paintLogoMark(p, area);
}

QPixmap fadeFramePicture(int frame, QSize size)
{
    return drawFadeFrame(frame, size);
}

QPixmap captionButtonPicture(const QString &caption, QSize size, bool down)
{
    return drawCaptionButton(caption, size, down);
}

QPixmap buttonFacePicture(QSize size, const QString &word, bool open)
{
    return declpictures::buttonFace(size, word, open);
}

QPixmap wizardWordsPicture(const QString &text, QSize size)
{
    return backupart::words(text, size);
}

QIcon stepGlyph(StepGlyph kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a new
    // StepGlyph that has no case.
    switch (kind) {
    case StepGlyph::Folder:
        return backupart::glyph(backupart::Glyph::Folder);
    case StepGlyph::File:
        return backupart::glyph(backupart::Glyph::File);
    // Carry leaves the switch and meets the return below, which also gives the function a result
    // for a value outside the enum.
    case StepGlyph::Carry:
        break;
    }
    return backupart::glyph(backupart::Glyph::Carry);
}

} // namespace zp
