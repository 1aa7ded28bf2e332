#include "backup/operationpage.h"

#include "backup/artwork.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/idioms.h"
#include "toolkit/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zp {
namespace {

const QColor kSelection = bgr(0x0000C0);

// The open-file chooser starts where the last copy was chosen, as the
// system dialog used to remember it.
QString &lastCopyFolder()
{
    static QString folder = QDir::currentPath();
    return folder;
}

QLabel *selectionLabel(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, int h)
{
    QLabel *l = wizardLabel(parent, name, text, x, y, w, h);
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setIndent(6);
    fillBackground(l, bgr(0xC0C0C0));
    setTextColour(l, kSelection);
    return l;
}

QPushButton *stepButton(QWidget *parent, const QString &name, const QString &words, backupart::Glyph glyph, int x,
                        int y, int w, int h)
{
    auto *b = new QPushButton(backupart::glyph(glyph), words, parent);
    b->setObjectName(name);
    b->setIconSize(QSize(24, 24));
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(x, y, w, h);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

QLabel *picture(QWidget *parent, const QString &name, const QRect &place, const QPixmap &pixmap)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setPixmap(pixmap);
    return l;
}

} // namespace

BackupOperationPage::BackupOperationPage(const BackupOperation &operation)
    : WizardFrame(operation.caption, true)
    , op_(operation)
{
    const bool restore = op_.kind == BackupKind::Restore;
    const backupart::Glyph selectGlyph = restore ? backupart::Glyph::File : backupart::Glyph::Folder;

    // Step 1.
    picContainer01 = makePanel(QStringLiteral("picContainer01"), Qt::white);
    const int width = picContainer01->width();
    const QRect titlePlace(16, 12, 380, 44);
    const QRect logoPlace(width - 88, 10, 72, 72);
    imgTitolo = picture(picContainer01, QStringLiteral("imgTitolo"), titlePlace,
                        backupart::words(op_.titleWords, titlePlace.size()));
    imgLogo = picture(picContainer01, QStringLiteral("imgLogo"), logoPlace, backupart::logo(logoPlace.size()));

    if (restore) {
        lblInfo01 = wizardLabel(picContainer01, QStringLiteral("lblInfo01"), op_.info01, 16, 96, width - 32, 36);
        lblInfo04 = wizardLabel(picContainer01, QStringLiteral("lblInfo04"), op_.info04, 16, 136, width - 32, 36);
        lblInfo05 = wizardLabel(picContainer01, QStringLiteral("lblInfo05"), op_.info05, 16, 176, width - 32, 36);
        setTextColour(lblInfo05, kSelection);
        auto *frame = new QGroupBox(picContainer01);
        frame->setObjectName(QStringLiteral("fraSelect"));
        frame->setGeometry(16, 226, width - 32, 130);
        fraSelect = frame;
        cmdSelect = stepButton(frame, QStringLiteral("cmdSelect"), op_.selectWords, selectGlyph, 16, 20, 240, 44);
        lblCartella =
            selectionLabel(frame, QStringLiteral("lblCartella"), op_.nothingSelected, 16, 80, frame->width() - 32, 30);
    } else {
        // Measured once, as the page opens.
        lblInfo01 = wizardLabel(picContainer01, QStringLiteral("lblInfo01"), op_.sizeText(), 16, 96, width - 32, 96);
        cmdSelect =
            stepButton(picContainer01, QStringLiteral("cmdSelect"), op_.selectWords, selectGlyph, 16, 226, 240, 44);
        lblCartella =
            selectionLabel(picContainer01, QStringLiteral("lblCartella"), op_.nothingSelected, 16, 290, width - 32, 30);
    }

    // Step 2.
    picContainer02 = makePanel(QStringLiteral("picContainer02"), Qt::white);
    imgPronto = picture(picContainer02, QStringLiteral("imgPronto"), titlePlace,
                        backupart::words(op_.readyWords, titlePlace.size()));
    imgLogo02 = picture(picContainer02, QStringLiteral("imgLogo02"), logoPlace, backupart::logo(logoPlace.size()));
    lblInfo02 = wizardLabel(picContainer02, QStringLiteral("lblInfo02"),
                            restore ? op_.restoreSummaryWithoutSizes() : op_.info02, 16, 96, width - 32, 64);
    lblDest = selectionLabel(picContainer02, QStringLiteral("lblDest"), op_.nothingSelected, 16, 152, width - 32, 30);
    lblInfo03 = wizardLabel(picContainer02, QStringLiteral("lblInfo03"), op_.info03, 16, 198, width - 32, 52);
    cmdEffettua = stepButton(picContainer02, QStringLiteral("cmdEffettua"), op_.carryOutWords, backupart::Glyph::Carry,
                             16, 290, 240, 44);
    cmdCambia =
        stepButton(picContainer02, QStringLiteral("cmdCambia"), op_.changeWords, selectGlyph, 272, 290, 240, 44);
    picContainer02->hide();

    connect(cmdSelect, &QPushButton::clicked, this, &BackupOperationPage::select);
    connect(cmdAvanti, &QPushButton::clicked, this, &BackupOperationPage::next);
    connect(cmdCambia, &QPushButton::clicked, this, &BackupOperationPage::change);
    connect(cmdEffettua, &QPushButton::clicked, this, &BackupOperationPage::carryOut);
}

QString BackupOperationPage::choose()
{
    if (op_.kind == BackupKind::Backup)
        return services().chooseFolder(QStringLiteral("Seleziona una cartella per il backup :"), QString());
    const QString file = services().chooseOpenFile(
        QStringLiteral("Zelvano Pro - Selezionare un file di backup e premere Apri"), lastCopyFolder(), op_.filter);
    if (!trimBlanks(file).isEmpty())
        lastCopyFolder() = QFileInfo(file).absolutePath();
    return file;
}

void BackupOperationPage::select()
{
    imgDex->hide();
    cmdAvanti->setEnabled(false);
    const QString chosen = choose();
    if (trimBlanks(chosen).isEmpty()) {
        lblCartella->setText(op_.nothingSelected);
        return;
    }
    lblCartella->setText(chosen);
    cmdAvanti->setEnabled(true);
    imgDex->show();
}

void BackupOperationPage::next()
{
    if (!picContainer02->isHidden() || lblCartella->text() == op_.nothingSelected)
        return;
    lblDest->setText(lblCartella->text());
    picContainer02->show();
    picContainer01->hide();
    cmdAvanti->setEnabled(false);
    imgDex->hide();
    if (op_.kind == BackupKind::Restore)
        showSummary();
}

void BackupOperationPage::change()
{
    imgSin->hide();
    const QString chosen = choose();
    const bool restore = op_.kind == BackupKind::Restore;
    if (trimBlanks(chosen).isEmpty()) {
        lblDest->setText(op_.nothingSelected);
        cmdEffettua->setEnabled(false);
        if (restore)
            lblInfo02->setText(op_.restoreSummaryWithoutSizes());
        return;
    }
    lblDest->setText(chosen);
    cmdEffettua->setEnabled(true);
    if (restore)
        showSummary();
}

void BackupOperationPage::showSummary()
{
    if (lblDest->text() == op_.nothingSelected)
        return;
    lblInfo02->setText(op_.restoreSummary(lblDest->text()));
}

void BackupOperationPage::carryOut()
{
    imgSin->hide();
    if (lblDest->text() == op_.nothingSelected)
        return;
    if (op_.carryOut(lblDest->text()))
        imgSin->show();
}

} // namespace zp
