/*
 * Offers the operations as option buttons with wrapped captions and hands over to the window of
 * the chosen one. The constructor builds options_ by walking options(), so the same position in
 * both lists means the same operation. Checking a button runs choose(), which recolours the list
 * and enables nextButton_; next() then looks for the checked button and passes the window at its
 * position to handOver(). WrappingOption measures and paints its own caption, because a plain
 * QRadioButton does not wrap its text.
 */
#include "backup/startpage.h"

#include "help/backuptopics.h"
#include "toolkit/captions.h"
#include "toolkit/helphandoff.h"
#include "toolkit/helptopics.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zp {
namespace {

const QColor kOptionNormal = bgr(0x400000);
const QColor kOptionChosen = bgr(0x0000FF);

// The name becomes the button's object name, the window is the one handOver() is asked to show,
// and the caption is the text the user reads.
struct Option {
    const char *name;
    QString window;
    QString caption;
};

const QList<Option> &options()
{
    // The order here is the order on screen and also the order the arrow keys follow. A row added
    // or moved needs no change in next(), since the buttons are built from this list.
    static const QList<Option> list = {
        {"optBakZlv", windowname::backupArchive(),
         QStringLiteral("Effettua il backup del file Archivio.zlv contenente le schede salvate "
                        "nell'Archivio Dati.")},
        {"optBakIni", windowname::backupSettings(),
         QStringLiteral("Effettua il backup del file ZelvanoPro.ini contenente i percorsi dei "
                        "file associati ai modelli delle autocertificazioni, l'ultimo messaggio "
                        "inserito nel post-it ed altre informazioni.")},
        {"optRipZlv", windowname::restoreArchive(),
         QStringLiteral("Ripristina una copia di backup del file Archivio.zlv.")},
        {"optRipIni", windowname::restoreSettings(),
         QStringLiteral("Ripristina una copia di backup del file ZelvanoPro.ini.")},
    };
    return list;
}

} // namespace

// The caption starts after the indicator, the style's gap and 2 more pixels: with an indicator of
// 13 and a gap of 6 it starts at 21. heightForWidth() subtracts the same sum from the width, and
// the two must stay equal, or the text would wrap differently when painted than when measured and
// could be cut off.
QRect WrappingOption::captionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    return rect().adjusted(indicator + gap + 2, 0, 0, 0);
}

int WrappingOption::heightForWidth(int width) const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    // The height of 10000 is just room enough for the text to wrap freely; the width alone shapes
    // the result.
    const QRect text =
        fontMetrics().boundingRect(QRect(0, 0, width - indicator - gap - 2, 10000), Qt::TextWordWrap, this->text());
    // The indicator sets the least height for a short caption. A text 45 high beside an indicator
    // of 13 gives 49.
    return std::max(text.height(), indicator) + 4;
}

void WrappingOption::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // A copy, so the indicator keeps the button's state, such as checked or disabled, while its
    // rectangle is changed.
    QStyleOptionButton indicator = opt;
    const int size = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    // Placed near the top, level with the first line of the caption, instead of centred on a text
    // of several lines.
    indicator.rect = QRect(0, 2, size, size);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect caption = captionRect();
    p.drawText(caption, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Measured with the same flags as the drawing above, so the focus frame fits the wrapped
        // text and not the whole button.
        focus.rect = fontMetrics()
                         .boundingRect(caption, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text())
                         .adjusted(-1, 0, 1, 1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void WrappingOption::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const int step = key == Qt::Key_Up || key == Qt::Key_Left ? -1
        : key == Qt::Key_Down || key == Qt::Key_Right         ? 1
                                                              : 0;
    // The keypad modifier is masked out because arrows pressed on the keypad carry it. An arrow
    // with Ctrl, Shift or Alt goes to the base class, as does any other key.
    if (!step || (event->modifiers() & ~Qt::KeypadModifier)) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // Direct children come in the order they were added to the frame, which is top to bottom. From
    // the third option, position 2, Up leads to position 1.
    const auto options = parentWidget()->findChildren<WrappingOption *>(Qt::FindDirectChildrenOnly);
    const qsizetype to = options.indexOf(this) + step;
    // At either end the key does nothing: the choice does not wrap round, and the base class is
    // not asked to move it.
    if (to < 0 || to >= options.size())
        return;
    options[to]->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // A click, not just a focus change, so the option becomes checked and choose() runs through
    // its toggled signal.
    options[to]->click();
}

bool WrappingOption::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

BackupStartPage::BackupStartPage()
    : WizardFrame(QStringLiteral("Zelvano Pro - Gestione Backup"), false)
{
    page_ = makePanel(QStringLiteral("picContainer"), Qt::white);
    const int width = page_->width();

    title_ = new QLabel(page_);
    title_->setObjectName(QStringLiteral("imgTitolo"));
    title_->setGeometry(16, 12, 360, 44);
    title_->setPixmap(wizardWordsPicture(QStringLiteral("Gestione backup"), title_->size()));

    logo_ = new QLabel(page_);
    logo_->setObjectName(QStringLiteral("imgLogo"));
    logo_->setGeometry(width - 88, 10, 72, 72);
    logo_->setPixmap(picture(Picture::BackupLogo, logo_->size()));

    help_ = new PictureButton(page_, PictureButton::Press::None);
    help_->setObjectName(QStringLiteral("imgGuida"));
    help_->setGeometry(width - 120, 10, 24, 24);
    help_->setPixmap(picture(Picture::BackupHelp, QSize(24, 24)));
    help_->setToolTip(QStringLiteral(" Guida "));
    help_->setCursor(Qt::PointingHandCursor);
    connect(help_, &PictureButton::clicked, this, &BackupStartPage::help);

    welcome_ = wizardLabel(page_, QStringLiteral("lblInfo01"),
                           QStringLiteral("Benvenuti nella procedura guidata che vi consentirà "
                                          "di effettuare una copia di sicurezza dei dati "
                                          "salvati con Zelvano Pro o di ripristinare i file di "
                                          "backup creati precedentemente."),
                           16, 96, width - 32, 48);
    instructions_ = wizardLabel(page_, QStringLiteral("Label1"),
                                QStringLiteral("Per continuare, selezionare una delle seguenti opzioni "
                                               "e premere il pulsante Avanti in fondo alla schermata."),
                                16, 148, width - 32, 36);

    auto *frame = new QGroupBox(page_);
    frame->setObjectName(QStringLiteral("fraOpzioni"));
    // The frame starts at 190, and taking 206 from the panel's height leaves a margin of 16 below
    // it.
    frame->setGeometry(16, 190, width - 32, page_->height() - 206);
    optionsFrame_ = frame;

    int y = 14;
    for (const Option &o : options()) {
        auto *b = new WrappingOption(o.caption, frame);
        b->setObjectName(QString::fromLatin1(o.name));
        b->setCursor(Qt::PointingHandCursor);
        setTextColour(b, kOptionNormal);
        const int w = frame->width() - 28;
        // No layout manages these buttons, so the height must be asked for at the final width and
        // set by hand. A first option 34 high at 14 puts the next one at 14 + 34 + 14 = 62.
        const int h = b->heightForWidth(w);
        b->setGeometry(14, y, w, h);
        y += h + 14;
        // A change of choice toggles two buttons, the old one off and the new one on; the test
        // lets choose() run for the new one alone.
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            if (on)
                choose(b);
        });
        options_.append(b);
    }

    connect(nextButton_, &QPushButton::clicked, this, &BackupStartPage::next);
    // The page's work is the choice: the focus starts on the first option,
    // none chosen yet.
    options_.first()->setFocus();
}

void BackupStartPage::choose(QRadioButton *chosen)
{
    // Colours every button afresh, so the option chosen before goes back to normal without having
    // to be remembered.
    for (QRadioButton *b : std::as_const(options_))
        setTextColour(b, b == chosen ? kOptionChosen : kOptionNormal);
    // Stays enabled from here on, as option buttons that exclude one another keep one checked once
    // a choice is made.
    nextButton_->setEnabled(true);
    rightHand_->show();
}

void BackupStartPage::next()
{
    // Reads the choice from the buttons themselves; with none checked the loop ends and nothing
    // happens.
    for (int i = 0; i < options_.size(); ++i) {
        if (options_[i]->isChecked()) {
            handOver(options()[i].window);
            return;
        }
    }
}

void BackupStartPage::help()
{
    const HelpTopic topic = backupHelpTopic();
    showHelp(topic.title, topic.paragraphs);
}

} // namespace zp
