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
    picTop = band(this, "picTop", 0, 0, 11880, 2040, 0xC0C0C0);
    const QSize frameSize(145, 109);
    for (int i = 1; i <= 8; ++i) {
        auto *im = new QLabel(picTop);
        im->setObjectName(QStringLiteral("img%1").arg(i, 2, 10, QLatin1Char('0')));
        placeTw(im, 135, 180, 2175, 1635);
        im->setPixmap(fadeFramePicture(i, frameSize));
        im->hide();
        img.append(im);
    }
    picFade = new QLabel(picTop);
    picFade->setObjectName(QStringLiteral("picFade"));
    placeTw(picFade, 90, 180, 2235, 1695);
    picFade->setScaledContents(true);
    picFade->setFrameShape(QFrame::Box);
    picFade->setPixmap(img[0]->pixmap());
    cmdLogo = pictureButton(
        picTop, "cmdLogo", 2565, 180, 8340, 1725,
        bannerPicture(QSize(536, 101), QStringLiteral("Autocertificazioni D.P.R. 445/2000"), bgr(0xC0C0C0)));
    cmdInfo = pictureButton(picTop, "cmdInfo", 11160, 180, 510, 510, picture(Picture::Info, QSize(24, 24)),
                            QStringLiteral(" Informazioni sul Programma "));

    tmrFade = new QTimer(this);
    tmrFade->setObjectName(QStringLiteral("tmrFade"));
    tmrFade->setInterval(100);
}

// Middle band: the list.
void MainWindow::buildListBand()
{
    picCorpo = band(this, "picCorpo", 0, 2040, 11880, 3990, 0xFFFFFF);
    imgFogli = new QLabel(picCorpo);
    imgFogli->setObjectName(QStringLiteral("imgFogli"));
    placeTw(imgFogli, 0, 0, 4275, 3930);
    imgFogli->setScaledContents(true);
    imgFogli->setPixmap(picture(Picture::Sheets, QSize(285, 262)));

    lblInfo = new QLabel(kPrompt, picCorpo);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    placeTw(lblInfo, 4500, 180, 2955, 195);
    lblInfo->setFont(designFont(Face::Verdana, 8.25));
    setTextColour(lblInfo, bgr(0xC0));
    lblInfo->setCursor(Qt::PointingHandCursor);
    onLeftClick(lblInfo, [this] { openSelected(); });

    lstCert = new QListWidget(picCorpo);
    lstCert->setObjectName(QStringLiteral("lstCert"));
    placeTw(lstCert, 4500, 495, 7215, 2985);
    lstCert->setFont(designFont(Face::Arial, 9));
    setBoxColours(lstCert, bgr(0xC00000), bgr(0xE0E0E0));
    lstCert->setSelectionMode(QAbstractItemView::SingleSelection);
    stepFromNothingSelected(lstCert);

    lblConta = new QLabel(QStringLiteral("0"), picCorpo);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();
}

// Bottom band: the modules.
void MainWindow::buildModuleBand()
{
    picBottom = band(this, "picBottom", 0, 6015, 11880, 2580, 0xE0E0E0);
    const QSize modulePicture(158, 135);
    cmdArchivio =
        pictureButton(picBottom, "cmdArchivio", 135, 135, 2625, 2265, picture(Picture::ModuleArchive, modulePicture));
    cmdBackup =
        pictureButton(picBottom, "cmdBackup", 2925, 135, 2625, 2265, picture(Picture::ModuleBackup, modulePicture));
    cmdNormativa =
        pictureButton(picBottom, "cmdNormativa", 5715, 135, 2625, 2265, picture(Picture::ModuleLaw, modulePicture));
    cmdAggiunte =
        pictureButton(picBottom, "cmdAggiunte", 8505, 135, 2625, 2265, picture(Picture::ModuleTools, modulePicture));
    cmdGuida = pictureButton(picBottom, "cmdGuida", 11340, 135, 375, 375, picture(Picture::Help, QSize(18, 18)),
                             QStringLiteral(" Guida "));
    cmdEsci = pictureButton(picBottom, "cmdEsci", 11340, 2025, 375, 375, picture(Picture::Exit, QSize(18, 18)),
                            QStringLiteral(" Esci "));
}

void MainWindow::connectControls()
{
    setTabOrder(lstCert, cmdArchivio);
    lstCert->setFocus();

    connect(lstCert, &QListWidget::itemSelectionChanged, this, &MainWindow::showHint);
    connect(lstCert, &QListWidget::itemClicked, this, &MainWindow::showHint);
    connect(lstCert, &QListWidget::itemDoubleClicked, this, &MainWindow::openSelected);
    // Enter opens the selected declaration as a double-click does.
    lstCert->installEventFilter(this);
    connect(cmdArchivio, &QPushButton::clicked, this, [this] { openModule(windowname::archive()); });
    connect(cmdBackup, &QPushButton::clicked, this, [this] { openModule(windowname::backupStart()); });
    connect(cmdNormativa, &QPushButton::clicked, this, [this] { openModule(windowname::law()); });
    connect(cmdAggiunte, &QPushButton::clicked, this, [this] { openModule(windowname::tools()); });
    connect(cmdGuida, &QPushButton::clicked, this, [] {
        const HelpTopic t = mainWindowHelpTopic();
        showHelp(t.title, t.paragraphs);
    });
    connect(cmdInfo, &QPushButton::clicked, this, [] { showModal(WindowRegistry::instance(windowname::about())); });
    connect(cmdLogo, &QPushButton::clicked, this, [] { showModal(WindowRegistry::instance(windowname::logo())); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] {
        close();
        services().quit();
    });
    connect(tmrFade, &QTimer::timeout, this, &MainWindow::fadeTick);
}

// Loading: scale to the screen, fill the list, start the animation.
void MainWindow::load()
{
    scaleFormToScreen(this, currentScreenSize());
    lblInfo->resize(std::max(lblInfo->width(), lblInfo->sizeHint().width()), lblInfo->height());
    fillList();
    centreOnScreen(this);
    tmrFade->start();
}

void MainWindow::fillList()
{
    lstCert->clear();
    lstCert->addItems(mainListTexts());
    lstCert->clearSelection();
}

void MainWindow::showHint()
{
    lblInfo->setText(kHint);
    // The prompt sizes itself to its text.
    lblInfo->resize(std::max(lblInfo->width(), lblInfo->sizeHint().width()), lblInfo->height());
}

void MainWindow::openSelected()
{
    QListWidgetItem *item = lstCert->currentItem();
    const QString text = item && item->isSelected() ? item->text() : QString();
    const QString window = DeclarationRegistry::windowFor(text);
    if (text.isEmpty() || window.isEmpty())
        return;
    showInstead(this, window);
}

void MainWindow::openModule(const QString &window)
{
    showInstead(this, window);
}

void MainWindow::fadeTick()
{
    const int n = lblConta->text().toInt() + 1;
    lblConta->setText(QString::number(n));
    if (n >= 1 && n <= 7) {
        frame_ = n + 1;
        picFade->setPixmap(img[n]->pixmap());
    } else if (n > 8) {
        tmrFade->stop();
        lblConta->setText(QStringLiteral("0"));
    }
}

// Enter on the list opens the selected declaration, as a double-click does.
bool MainWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == lstCert && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier)) {
            openSelected();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace zp
