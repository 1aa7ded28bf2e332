/*
 * Lays out one backup or restore operation as two panels stacked at the same place in one window,
 * and wires the buttons that lead through them. The chosen path is kept as label text: select()
 * writes it to selected_, next() copies it to destination_, and change() can replace it there
 * before carryOut() passes it to the operation. The text op_.nothingSelected in those labels
 * stands for no choice, and the steps that follow test for it before they act. The kind of
 * operation decides between a folder and a file chooser, and whether the summary depends on the
 * chosen copy.
 */
#include "backup/operationpage.h"

#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/captions.h"
#include "toolkit/pictures.h"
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
    // Set on the first call and then shared by every page of the program run, so a folder chosen
    // on one restore page is the starting point on the next.
    static QString folder = QDir::currentPath();
    return folder;
}

// Turns off the wrapping that wizardLabel() sets, so a long path stays on one line. Whatever part
// of it fits on screen, text() still returns the whole path, and the later steps rely on that
// because they read it back from the label.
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

QPushButton *stepButton(QWidget *parent, const QString &name, const QString &words, StepGlyph glyph, int x, int y,
                        int w, int h)
{
    auto *b = new QPushButton(stepGlyph(glyph), words, parent);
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

// Keeps a reference to the operation, not a copy, so the object passed in must outlive the page.
BackupOperationPage::BackupOperationPage(const BackupOperation &operation)
    : WizardFrame(operation.caption, true)
    , op_(operation)
{
    const bool restore = op_.kind == BackupKind::Restore;
    const StepGlyph selectGlyph = restore ? StepGlyph::File : StepGlyph::Folder;

    // Step 1.
    choiceStep_ = makePanel(QStringLiteral("picContainer01"), Qt::white);
    const int width = choiceStep_->width();
    const QRect titlePlace(16, 12, 380, 44);
    // The logo is 72 wide and starts 88 before the right edge, which leaves a margin of 16: on a
    // panel 600 wide it runs from 512 to 584.
    const QRect logoPlace(width - 88, 10, 72, 72);
    title_ = picture(choiceStep_, QStringLiteral("imgTitolo"), titlePlace,
                     wizardWordsPicture(op_.titleWords, titlePlace.size()));
    logo_ = picture(choiceStep_, QStringLiteral("imgLogo"), logoPlace, picture(Picture::BackupLogo, logoPlace.size()));

    // The prompt, the warning and the frame are created for a restore and stay null for a backup,
    // so code that touches them must check the kind first.
    if (restore) {
        intro_ = wizardLabel(choiceStep_, QStringLiteral("lblInfo01"), op_.info01, 16, 96, width - 32, 36);
        selectPrompt_ = wizardLabel(choiceStep_, QStringLiteral("lblInfo04"), op_.info04, 16, 136, width - 32, 36);
        overwriteWarning_ = wizardLabel(choiceStep_, QStringLiteral("lblInfo05"), op_.info05, 16, 176, width - 32, 36);
        setTextColour(overwriteWarning_, kSelection);
        auto *frame = new QGroupBox(choiceStep_);
        frame->setObjectName(QStringLiteral("fraSelect"));
        frame->setGeometry(16, 226, width - 32, 130);
        selectFrame_ = frame;
        select_ = stepButton(frame, QStringLiteral("cmdSelect"), op_.selectWords, selectGlyph, 16, 20, 240, 44);
        selected_ =
            selectionLabel(frame, QStringLiteral("lblCartella"), op_.nothingSelected, 16, 80, frame->width() - 32, 30);
    } else {
        // Measured once, as the page opens.
        intro_ = wizardLabel(choiceStep_, QStringLiteral("lblInfo01"), op_.sizeText(), 16, 96, width - 32, 96);
        select_ = stepButton(choiceStep_, QStringLiteral("cmdSelect"), op_.selectWords, selectGlyph, 16, 226, 240, 44);
        selected_ =
            selectionLabel(choiceStep_, QStringLiteral("lblCartella"), op_.nothingSelected, 16, 290, width - 32, 30);
    }

    // Step 2.
    carryOutStep_ = makePanel(QStringLiteral("picContainer02"), Qt::white);
    // Uses the same title and logo places as step 1, so the heading does not jump when the panels
    // change over.
    readyTitle_ = picture(carryOutStep_, QStringLiteral("imgPronto"), titlePlace,
                          wizardWordsPicture(op_.readyWords, titlePlace.size()));
    readyLogo_ =
        picture(carryOutStep_, QStringLiteral("imgLogo02"), logoPlace, picture(Picture::BackupLogo, logoPlace.size()));
    summary_ = wizardLabel(carryOutStep_, QStringLiteral("lblInfo02"),
                           restore ? op_.restoreSummaryWithoutSizes() : op_.info02, 16, 96, width - 32, 64);
    destination_ =
        selectionLabel(carryOutStep_, QStringLiteral("lblDest"), op_.nothingSelected, 16, 152, width - 32, 30);
    carryOutPrompt_ = wizardLabel(carryOutStep_, QStringLiteral("lblInfo03"), op_.info03, 16, 198, width - 32, 52);
    carryOut_ =
        stepButton(carryOutStep_, QStringLiteral("cmdEffettua"), op_.carryOutWords, StepGlyph::Carry, 16, 290, 240, 44);
    change_ = stepButton(carryOutStep_, QStringLiteral("cmdCambia"), op_.changeWords, selectGlyph, 272, 290, 240, 44);
    carryOutStep_->hide();

    connect(select_, &QPushButton::clicked, this, &BackupOperationPage::select);
    connect(nextButton_, &QPushButton::clicked, this, &BackupOperationPage::next);
    connect(change_, &QPushButton::clicked, this, &BackupOperationPage::change);
    connect(carryOut_, &QPushButton::clicked, this, &BackupOperationPage::carryOut);
    // The focus stands where the step's work is: choosing, going on,
    // carrying out, leaving once done.
    select_->setFocus();
}

// Hands back the chooser's answer as it came. Both callers take a blank answer for no choice.
QString BackupOperationPage::choose()
{
    if (op_.kind == BackupKind::Backup)
        return services().chooseFolder(QStringLiteral("Seleziona una cartella per il backup :"), QString());
    const QString file = services().chooseOpenFile(
        QStringLiteral("Zelvano Pro - Selezionare un file di backup e premere Apri"), lastCopyFolder(), op_.filter);
    // A blank answer leaves the remembered folder alone. Choosing /home/copies/a.zlv sets it to
    // /home/copies.
    if (!trimBlanks(file).isEmpty())
        lastCopyFolder() = QFileInfo(file).absolutePath();
    return file;
}

void BackupOperationPage::select()
{
    // The way on is closed before the chooser opens, so a blank answer also drops an earlier
    // choice: after choosing a file, opening the chooser again and cancelling, nothing is selected
    // and the next button stays disabled.
    rightHand_->hide();
    nextButton_->setEnabled(false);
    const QString chosen = choose();
    if (trimBlanks(chosen).isEmpty()) {
        selected_->setText(op_.nothingSelected);
        return;
    }
    selected_->setText(chosen);
    // Must come before setFocus(), because Qt gives no focus to a disabled button.
    nextButton_->setEnabled(true);
    rightHand_->show();
    nextButton_->setFocus();
}

void BackupOperationPage::next()
{
    // isHidden() reads the panel's own hidden flag, set in the constructor, and so tells step 1
    // from step 2. From step 2 there is no way back to step 1; a wrong choice is corrected through
    // change().
    if (!carryOutStep_->isHidden() || selected_->text() == op_.nothingSelected)
        return;
    // Filled before showSummary() runs below, since that method takes the path from this label.
    destination_->setText(selected_->text());
    carryOutStep_->show();
    choiceStep_->hide();
    nextButton_->setEnabled(false);
    rightHand_->hide();
    carryOut_->setFocus();
    if (op_.kind == BackupKind::Restore)
        showSummary();
}

void BackupOperationPage::change()
{
    // The hand marks a finished run, which no longer holds once another target is being chosen.
    leftHand_->hide();
    const QString chosen = choose();
    const bool restore = op_.kind == BackupKind::Restore;
    if (trimBlanks(chosen).isEmpty()) {
        destination_->setText(op_.nothingSelected);
        // Without a target the operation cannot be started; the change button stays usable, and a
        // new choice enables this one again.
        carryOut_->setEnabled(false);
        // The sizes shown so far belonged to a copy that is no longer chosen.
        if (restore)
            summary_->setText(op_.restoreSummaryWithoutSizes());
        return;
    }
    destination_->setText(chosen);
    carryOut_->setEnabled(true);
    carryOut_->setFocus();
    if (restore)
        showSummary();
}

void BackupOperationPage::showSummary()
{
    if (destination_->text() == op_.nothingSelected)
        return;
    summary_->setText(op_.restoreSummary(destination_->text()));
}

void BackupOperationPage::carryOut()
{
    // Hidden before the run, so that a failed second attempt does not keep the sign of an earlier
    // success. On failure the button stays enabled and the user can try again.
    leftHand_->hide();
    if (destination_->text() == op_.nothingSelected)
        return;
    if (op_.carryOut(destination_->text())) {
        leftHand_->show();
        closeButton_->setFocus();
    }
}

} // namespace zp
