/*
 * Builds the window as three stacked bands, connects the controls, then scales the whole to the
 * screen, fills the list and starts the animation. That order is needed, since connectControls and
 * load use widgets the build methods create. A list entry is turned into a window name by its
 * text, while a module button brings its own name; both end in showInstead. The about box and the
 * logo are shown modally over this window instead. A timer drives fadeTick, which runs the
 * animation once and stops itself.
 */
#include "shell/mainwindow.h"

#include "help/shelltopics.h"
#include "platform/services.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/declarationnames.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/liststep.h"
#include "toolkit/modal.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/registry.h"
#include "toolkit/scaling.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace zp {
namespace {

const QString kPrompt = QStringLiteral("Selezionare un'autocertificazione :");
const QString kHint = QStringLiteral("Fare doppio clic sull'autocertificazione selezionata.");

QWidget *band(QWidget *parent, const char *name, int x, int y, int w, int h, unsigned colour)
{
    auto *b = new QWidget(parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTw(b, x, y, w, h);
    fillBackground(b, bgr(colour));
    return b;
}

} // namespace

QStringList mainListTexts()
{
    QStringList texts;
    for (const DeclarationNames *names : declarationname::all)
        texts << names->listText();
    // Sorted without regard to case, whatever the order the types are registered in.
    std::stable_sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) {
        // Texts that differ only in case count as equal, and the stable sort leaves them in
        // registration order.
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return texts;
}

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(windowname::main());
    setWindowTitle(QStringLiteral("Zelvano Pro 5.0 © Quirvanda"));
    setFixedSize(tw(11880), tw(8595));
    buildTopBand();
    buildListBand();
    buildModuleBand();
    connectControls();
    load();
}

// Top band: animation, banner, about.
void MainWindow::buildTopBand()
{
    topBand_ = band(this, "picTop", 0, 0, 11880, 2040, 0xC0C0C0);
    const QSize frameSize(145, 109);
    // These labels are never shown; they only hold the pictures that fadeTick copies into fade_.
    // Frame i sits at index i - 1 of fadeFrames_.
    for (int i = 1; i <= 8; ++i) {
        auto *im = new QLabel(topBand_);
        // The number is padded to two digits: frame 3 is named img03.
        im->setObjectName(QStringLiteral("img%1").arg(i, 2, 10, QLatin1Char('0')));
        placeTw(im, 135, 180, 2175, 1635);
        im->setPixmap(fadeFramePicture(i, frameSize));
        im->hide();
        fadeFrames_.append(im);
    }
    fade_ = new QLabel(topBand_);
    fade_->setObjectName(QStringLiteral("picFade"));
    placeTw(fade_, 90, 180, 2235, 1695);
    fade_->setScaledContents(true);
    fade_->setFrameShape(QFrame::Box);
    // Frame 1 is on show from the start, in step with the initial value of frame_.
    fade_->setPixmap(fadeFrames_[0]->pixmap());
    banner_ = pictureButton(
        topBand_, "cmdLogo", 2565, 180, 8340, 1725,
        bannerPicture(QSize(536, 101), QStringLiteral("Autocertificazioni D.P.R. 445/2000"), bgr(0xC0C0C0)));
    about_ = pictureButton(topBand_, "cmdInfo", 11160, 180, 510, 510, picture(Picture::Info, QSize(24, 24)),
                           QStringLiteral(" Informazioni sul Programma "));

    fadeTimer_ = new QTimer(this);
    fadeTimer_->setObjectName(QStringLiteral("tmrFade"));
    fadeTimer_->setInterval(100);
}

// Middle band: the list.
void MainWindow::buildListBand()
{
    listBand_ = band(this, "picCorpo", 0, 2040, 11880, 3990, 0xFFFFFF);
    sheets_ = new QLabel(listBand_);
    sheets_->setObjectName(QStringLiteral("imgFogli"));
    placeTw(sheets_, 0, 0, 4275, 3930);
    sheets_->setScaledContents(true);
    sheets_->setPixmap(picture(Picture::Sheets, QSize(285, 262)));

    prompt_ = new QLabel(kPrompt, listBand_);
    prompt_->setObjectName(QStringLiteral("lblInfo"));
    placeTw(prompt_, 4500, 180, 2955, 195);
    prompt_->setFont(designFont(Face::Verdana, 8.25));
    setTextColour(prompt_, bgr(0xC0));
    prompt_->setCursor(Qt::PointingHandCursor);
    // The prompt acts as a second way to open the selected entry, next to the double-click and
    // Enter.
    onLeftClick(prompt_, [this] { openSelected(); });

    list_ = new QListWidget(listBand_);
    list_->setObjectName(QStringLiteral("lstCert"));
    placeTw(list_, 4500, 495, 7215, 2985);
    list_->setFont(designFont(Face::Arial, 9));
    setBoxColours(list_, bgr(0xC00000), bgr(0xE0E0E0));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    stepFromNothingSelected(list_);
}

// Bottom band: the modules.
void MainWindow::buildModuleBand()
{
    // The band starts at 6015, a little above the list band's end at 2040 + 3990 = 6030. As the
    // later sibling it lies on top and covers that strip.
    moduleBand_ = band(this, "picBottom", 0, 6015, 11880, 2580, 0xE0E0E0);
    const QSize modulePicture(158, 135);
    archive_ =
        pictureButton(moduleBand_, "cmdArchivio", 135, 135, 2625, 2265, picture(Picture::ModuleArchive, modulePicture));
    backup_ =
        pictureButton(moduleBand_, "cmdBackup", 2925, 135, 2625, 2265, picture(Picture::ModuleBackup, modulePicture));
    law_ =
        pictureButton(moduleBand_, "cmdNormativa", 5715, 135, 2625, 2265, picture(Picture::ModuleLaw, modulePicture));
    tools_ =
        pictureButton(moduleBand_, "cmdAggiunte", 8505, 135, 2625, 2265, picture(Picture::ModuleTools, modulePicture));
    help_ = pictureButton(moduleBand_, "cmdGuida", 11340, 135, 375, 375, picture(Picture::Help, QSize(18, 18)),
                          QStringLiteral(" Guida "));
    exit_ = pictureButton(moduleBand_, "cmdEsci", 11340, 2025, 375, 375, picture(Picture::Exit, QSize(18, 18)),
                          QStringLiteral(" Esci "));
}

void MainWindow::connectControls()
{
    setTabOrder(list_, archive_);
    // The window is not visible yet; Qt remembers the choice and gives the list the focus once the
    // window becomes active.
    list_->setFocus();

    connect(list_, &QListWidget::itemSelectionChanged, this, &MainWindow::showHint);
    // Clicking an entry that is already selected changes no selection, so the click is connected
    // as well.
    connect(list_, &QListWidget::itemClicked, this, &MainWindow::showHint);
    connect(list_, &QListWidget::itemDoubleClicked, this, &MainWindow::openSelected);
    // Enter opens the selected declaration as a double-click does.
    list_->installEventFilter(this);
    connect(archive_, &QPushButton::clicked, this, [this] { openModule(windowname::archive()); });
    connect(backup_, &QPushButton::clicked, this, [this] { openModule(windowname::backupStart()); });
    connect(law_, &QPushButton::clicked, this, [this] { openModule(windowname::law()); });
    connect(tools_, &QPushButton::clicked, this, [this] { openModule(windowname::tools()); });
    connect(help_, &QPushButton::clicked, this, [] {
        const HelpTopic t = mainWindowHelpTopic();
        showHelp(t.title, t.paragraphs);
    });
    // The window is looked up at the click, not while this one is being built.
    connect(about_, &QPushButton::clicked, this, [] { showModal(WindowRegistry::instance(windowname::about())); });
    connect(banner_, &QPushButton::clicked, this, [] { showModal(WindowRegistry::instance(windowname::logo())); });
    connect(exit_, &QPushButton::clicked, this, [this] {
        close();
        services().quit();
    });
    connect(fadeTimer_, &QTimer::timeout, this, &MainWindow::fadeTick);
}

// Loading: scale to the screen, fill the list, start the animation.
void MainWindow::load()
{
    // Scaling comes first, because the prompt's width and the centring below must start from the
    // final sizes.
    scaleFormToScreen(this, currentScreenSize());
    // The prompt only ever grows: a text needing 230 pixels widens a label of 197, while one
    // needing 150 leaves it as it is.
    prompt_->resize(std::max(prompt_->width(), prompt_->sizeHint().width()), prompt_->height());
    fillList();
    centreOnScreen(this);
    fadeTimer_->start();
}

// Clearing first keeps a repeated call from doubling the entries. The list ends with nothing
// selected, so openSelected does nothing until the user picks an entry.
void MainWindow::fillList()
{
    list_->clear();
    list_->addItems(mainListTexts());
    list_->clearSelection();
}

// Replaces the opening prompt at the first click or selection; nothing in this class puts the
// first text back.
void MainWindow::showHint()
{
    prompt_->setText(kHint);
    // The prompt sizes itself to its text.
    prompt_->resize(std::max(prompt_->width(), prompt_->sizeHint().width()), prompt_->height());
}

void MainWindow::openSelected()
{
    QListWidgetItem *item = list_->currentItem();
    // Qt keeps the current item apart from the selection, so an item can be current without being
    // selected. Such an item yields an empty text and opens nothing.
    const QString text = item && item->isSelected() ? item->text() : QString();
    const QString window = DeclarationRegistry::windowFor(text);
    // An entry for which the registry knows no window is passed over silently.
    if (text.isEmpty() || window.isEmpty())
        return;
    showInstead(this, window);
}

void MainWindow::openModule(const QString &window)
{
    showInstead(this, window);
}

// Ticks 1 to 7 show frames 2 to 8, as index n holds frame n + 1. Tick 8 changes nothing, so the
// last frame simply stays, and tick 9 stops the timer and resets the count. At 100 ms a tick the
// run takes about 0.9 seconds; frame_ remains 8 afterwards.
void MainWindow::fadeTick()
{
    const int n = ++fadeTicks_;
    if (n >= 1 && n <= 7) {
        frame_ = n + 1;
        fade_->setPixmap(fadeFrames_[n]->pixmap());
    } else if (n > 8) {
        fadeTimer_->stop();
        fadeTicks_ = 0;
    }
}

// Enter on the list opens the selected declaration, as a double-click does.
bool MainWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == list_ && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Enter on the numeric keypad carries KeypadModifier, so that one is allowed; with Ctrl,
        // Shift or Alt held the key goes on to the list.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier)) {
            openSelected();
            // Returning true keeps the list from handling the same key press again.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace zp
