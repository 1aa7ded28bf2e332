#include "backup/wizardframe.h"

#include "toolkit/fonts.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/registry.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace zp {
namespace {

bool otherWindowShown(const QWidget *self)
{
    const QWidgetList all = QApplication::topLevelWidgets();
    return std::any_of(all.begin(), all.end(), [self](const QWidget *w) {
        return w != self && w->isVisible() && w->isWindow()
            && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip);
    });
}
} // namespace

WizardFrame::WizardFrame(const QString &caption, bool leftHand)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(caption);
    setFixedSize(tw(9465), tw(6855));
    fillBackground(this, bgr(0xC0C0C0));
    setFont(designFont(Face::Arial, 9));

    closeButton_ = new QPushButton(QStringLiteral("Chiudi"), this);
    closeButton_->setObjectName(QStringLiteral("cmdEsci"));
    placeTw(closeButton_, 180, 6210, 1995, 465);
    connect(closeButton_, &QPushButton::clicked, this, &WizardFrame::leaveToMain);

    if (leftHand) {
        leftHand_ = new QLabel(this);
        leftHand_->setObjectName(QStringLiteral("imgSin"));
        placeTw(leftHand_, 2250, 6210, 480, 480);
        leftHand_->setPixmap(picture(Picture::HandLeft, QSize(tw(480), tw(480))));
        leftHand_->hide();
    }
    rightHand_ = new QLabel(this);
    rightHand_->setObjectName(QStringLiteral("imgDex"));
    placeTw(rightHand_, 6705, 6210, 480, 480);
    rightHand_->setPixmap(picture(Picture::HandRight, QSize(tw(480), tw(480))));
    rightHand_->hide();

    nextButton_ = new QPushButton(QStringLiteral("Avanti >>"), this);
    nextButton_->setObjectName(QStringLiteral("cmdAvanti"));
    placeTw(nextButton_, 7335, 6210, 1995, 465);
    nextButton_->setEnabled(false);
}

QWidget *WizardFrame::makePanel(const QString &name, const QColor &background)
{
    auto *panel = new QWidget(this);
    panel->setObjectName(name);
    placeTw(panel, 180, 180, 9105, 5820);
    fillBackground(panel, background);
    return panel;
}

void WizardFrame::leaveToMain()
{
    handOver(windowname::main());
}

void WizardFrame::handOver(const QString &window)
{
    leaving_ = true;
    if (!showInstead(this, window))
        leaving_ = false;
}

void WizardFrame::closeEvent(QCloseEvent *event)
{
    // Closed any other way than by its own buttons (a close box, Alt+F4, or
    // by the program while it is the only window): the wizard is left like
    // with "Chiudi", so the program never ends up without a window.
    if (!leaving_ && (event->spontaneous() || !otherWindowShown(this))) {
        leaving_ = true;
        WindowRegistry::show(windowname::main());
    }
    event->accept();
}

void WizardFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The wizard is worked by the keyboard as much as by the mouse: the
    // control with the focus shows it from the start, not only once Tab
    // has been pressed, so that Space never works a control unseen. (Qt
    // forgets it each time the window is shown.)
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (placed_)
        return;
    placed_ = true;
    centreOnScreen(this);
    // Tab goes through the page's own controls first, then to "Avanti >>"
    // and "Chiudi".
    if (QWidget *last = previousInFocusChain(); last && last != nextButton_ && last != closeButton_) {
        setTabOrder(last, nextButton_);
        setTabOrder(nextButton_, closeButton_);
    }
}

QLabel *wizardLabel(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, int h)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, w, h);
    return l;
}

} // namespace zp
