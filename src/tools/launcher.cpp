#include "tools/launcher.h"

#include "toolkit/helphandoff.h"
#include "toolkit/helptopics.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/registry.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"
#include "tools/toolhelp.h"
#include "tools/toolwindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPainter>

namespace zp {

namespace {

QFrame *outline(QWidget *parent, const QString &name, const QRect &r, const QColor &c)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; background: transparent; }").arg(c.name()));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}

} // namespace

ToolsLauncher::ToolsLauncher(QWidget *parent)
    : QWidget(parent)
    , tile_(picture(Picture::LauncherTile, QSize(121, 51)))
{
    setObjectName(windowname::tools());
    setWindowTitle(QStringLiteral("Zelvano Pro - Aggiunte"));
    fillBackground(this, bgr(0xC00000));
    setMinimumSize(200, 150);
    resize(tw(9360) + 40, tw(6540) + 40);

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("picContainer"));
    fillBackground(panel_, Qt::black);
    panel_->resize(tw(9360), tw(6540));
    keepCentred(this, panel_);

    outline(panel_, QStringLiteral("Shape1"), QRect(3, 3, tw(9360) - 6, tw(6540) - 6), Qt::yellow);
    outline(panel_, QStringLiteral("shpContorno"), twRect(600, 1140, 8160, 4260), Qt::white);

    auto *imgInfo = new QLabel(panel_);
    imgInfo->setObjectName(QStringLiteral("imgInfo"));
    imgInfo->setGeometry(twRect(600, 300, 8160, 600));
    imgInfo->setPixmap(
        captionPicture(QStringLiteral("Selezionare un applicativo :"), imgInfo->size(), QColor(255, 255, 0), 14));

    addTool(0, QStringLiteral("Fisc"), QStringLiteral("Codice Fiscale"), Picture::ToolTaxCode,
            windowname::taxCodeCalculator());
    addTool(1, QStringLiteral("Iva"), QStringLiteral("Partita IVA"), Picture::ToolVat, windowname::vatCheck());
    addTool(2, QStringLiteral("Carta"), QStringLiteral("Carta di Credito"), Picture::ToolCard, windowname::cardCheck());
    addTool(3, QStringLiteral("Euro"), QStringLiteral("Euro/Lire"), Picture::ToolEuro, windowname::euro());
    addTool(4, QStringLiteral("Eta"), QStringLiteral("Calcola età"), Picture::ToolAge, windowname::age());
    addTool(5, QStringLiteral("Postit"), QStringLiteral("Post-It"), Picture::ToolPostIt, windowname::postIt());

    auto *cmdGuida = iconButton(panel_, QStringLiteral("cmdGuida"), Picture::ToolHelp, 7680, 5640, 480, 480,
                                QStringLiteral(" Guida "));
    // The launcher shows the program's own overview, as the main window does.
    connect(cmdGuida, &PictureButton::clicked, this, [] { showHelpTopic(overviewHelpTopic()); });

    auto *cmdEsci = iconButton(panel_, QStringLiteral("cmdEsci"), Picture::ToolClose, 8400, 5640, 480, 480,
                               QStringLiteral(" Chiudi "));
    connect(cmdEsci, &PictureButton::clicked, this, &QWidget::close);

    centreOnScreen(this); // the restored place
    setWindowState(Qt::WindowMaximized);
}

void ToolsLauncher::addTool(int index, const QString &key, const QString &caption, Picture icon, const QString &window)
{
    const int col = index % 3, row = index / 3;
    const int x = 1680 + col * 2520, y = 1500 + row * 1980; // twips of the icon's corner
    const QSize iconSize(tw(960), tw(960));
    auto *normal = new PictureButton(panel_, PictureButton::Press::None);
    normal->setObjectName(QStringLiteral("img") + key + QStringLiteral("01"));
    normal->setDesignGeometryTw(x, y, 960, 960);
    normal->setPixmap(picture(icon, iconSize));
    auto *pressed = new QLabel(panel_);
    pressed->setObjectName(QStringLiteral("img") + key + QStringLiteral("02"));
    pressed->setGeometry(normal->geometry());
    pressed->setPixmap(picture(icon, iconSize, true));
    pressed->setAttribute(Qt::WA_TransparentForMouseEvents);
    pressed->hide();
    auto *logo = new PictureButton(panel_, PictureButton::Press::None);
    logo->setObjectName(QStringLiteral("logo%1").arg(key == QStringLiteral("Fisc") ? QStringLiteral("Fiscale") : key));
    logo->setDesignGeometryTw(x - 600, y + 1020, 2160, 360);
    logo->setPixmap(captionPicture(caption, logo->size(), Qt::white, 9));
    for (PictureButton *b : {normal, logo}) {
        b->setCursor(Qt::PointingHandCursor);
        // The pressed icon lies over the normal one while the button is down;
        // the normal one keeps the mouse so that the release still arrives.
        connect(b, &PictureButton::pressed, this, [this, pressed] {
            pressed->show();
            pressed->raise();
            toolOpening_ = true;
        });
        connect(b, &PictureButton::released, this, [this, pressed, window] { openTool(pressed, window); });
    }
}

void ToolsLauncher::openTool(QLabel *pressedIcon, const QString &window)
{
    pressedIcon->hide();
    QWidget *tool = WindowRegistry::instance(window);
    if (!tool) {
        toolOpening_ = false; // a tool not in this build: stay
        return;
    }
    if (auto *t = qobject_cast<ToolWindow *>(tool))
        t->markOpenedFromLauncher();
    showInstead(this, window);
}

void ToolsLauncher::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int y = 0; y <= height(); y += tile_.height())
        for (int x = 0; x <= width(); x += tile_.width())
            p.drawPixmap(x, y, tile_);
}

void ToolsLauncher::closeEvent(QCloseEvent *e)
{
    if (!toolOpening_)
        WindowRegistry::show(windowname::main());
    QWidget::closeEvent(e);
}

} // namespace zp
