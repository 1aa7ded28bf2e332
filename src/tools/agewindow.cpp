#include "tools/agewindow.h"

#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/helphandoff.h"
#include "toolkit/idioms.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"
#include "tools/age.h"
#include "tools/toolhelp.h"
#include "tools/toolpictures.h"

#include <QGroupBox>

namespace zp {

AgeWindow::AgeWindow(QWidget *parent)
    : ToolWindow(QStringLiteral(" Calcola età"), Return::ByKeep, parent)
{
    setObjectName(windowname::age());
    setFixedSize(tw(6240), tw(5280));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgr(0xE0E0E0));
    setPalette(pal);
    setAutoFillBackground(true);
    buildReport();
    buildDateEntry();
    buildCommands();
    buildTimer();
    connectControls();
}

// The prompt and the frame of the seven results, dashes until computed.
void AgeWindow::buildReport()
{
    qq = new QLabel(QStringLiteral("Inserisci la data di nascita nel riquadro sottostante"), this);
    qq->setObjectName(QStringLiteral("qq"));
    qq->setFont(designFont(QStringLiteral("Verdana"), 8.25, true));
    placeTw(qq, 240, 120, 5760, 300);

    auto *fraReport = new QGroupBox(QStringLiteral(" Questa è la tua età: "), this);
    fraReport->setObjectName(QStringLiteral("fraReport"));
    placeTw(fraReport, 240, 480, 5760, 2400);
    const char *const units[7] = {"anni", "mesi", "giorni", "ore", "minuti", "secondi", "è il tuo giorno di nascita"};
    for (int i = 0; i < 7; ++i) {
        const int y = 300 + i * 290;
        values[i] = new QLabel(QStringLiteral("--"), fraReport);
        values[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values[i]->setFont(designFont(QStringLiteral("Verdana"), 9, true));
        placeTw(values[i], 240, y, i == 6 ? 1560 : 1200, 270);
        auto *unit = new QLabel(QString::fromUtf8(units[i]), fraReport);
        unit->setObjectName(QStringLiteral("Label%1").arg(i + 8));
        placeTw(unit, i == 6 ? 1920 : 1560, y, 3600, 270);
    }
}

// The birth date's box, "Calcola", and the hidden "OK" and hour glass that
// start a new date.
void AgeWindow::buildDateEntry()
{
    auto *fraEta = new QGroupBox(this);
    fraEta->setObjectName(QStringLiteral("fraEta"));
    placeTw(fraEta, 240, 2940, 5760, 1500);
    Label16 = new QLabel(QStringLiteral("Data di nascita (gg/mm/aaaa):"), fraEta);
    Label16->setObjectName(QStringLiteral("Label16"));
    placeTw(Label16, 960, 180, 3000, 270);
    ff = new QLineEdit(fraEta);
    ff->setObjectName(QStringLiteral("ff"));
    ff->setFont(designFont(QStringLiteral("Verdana"), 12, true));
    placeTw(ff, 960, 480, 2880, 420);
    Command1 = toolButton(fraEta, QStringLiteral("Command1"), QStringLiteral("Calcola"), QPixmap());
    placeTw(Command1, 3960, 480, 1560, 420);
    Command1->setEnabled(false);
    Command2 = toolButton(fraEta, QStringLiteral("Command2"), QStringLiteral("OK"), QPixmap());
    placeTw(Command2, 2280, 1020, 2400, 390);
    Command2->hide();
    auto *glass = new QLabel(fraEta);
    glass->setObjectName(QStringLiteral("imgClessidra"));
    placeTw(glass, 180, 240, 600, 1080);
    glass->setPixmap(toolIcon(ToolIcon::HourGlass, glass->size()));
    imgHourGlass = new PictureButton(fraEta, PictureButton::Press::None);
    imgHourGlass->setObjectName(QStringLiteral("imgHourGlass"));
    imgHourGlass->setDesignGeometryTw(1680, 1020, 360, 390);
    imgHourGlass->setPixmap(toolIcon(ToolIcon::HourGlass, imgHourGlass->size()));
    imgHourGlass->setToolTip(QStringLiteral(" Inserisci nuova data "));
    imgHourGlass->setCursor(Qt::PointingHandCursor);
    imgHourGlass->hide();
}

// Help and close, under the frames.
void AgeWindow::buildCommands()
{
    cmdGuida = toolButton(this, QStringLiteral("cmdGuida"), QString(),
                          toolIcon(ToolIcon::Help, QSize(tw(420), tw(420))), QStringLiteral(" Guida "));
    placeTw(cmdGuida, 4320, 4560, 780, 600);
    cmdTools = toolButton(this, QStringLiteral("cmdTools"), QString(),
                          toolIcon(ToolIcon::Close, QSize(tw(420), tw(420))), QStringLiteral(" Chiudi "));
    placeTw(cmdTools, 5220, 4560, 780, 600);
}

// Refreshes the results once computed.
void AgeWindow::buildTimer()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
}

// The date's box, the commands and the refresh.
void AgeWindow::connectControls()
{
    addFocusHighlight(ff, ff->palette().color(QPalette::Base));
    connect(ff, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.size() < 6)
            Command1->setEnabled(false);
        else if (t.size() > 6)
            Command1->setEnabled(true);
    });
    onEnter(ff, [this] { calculate(); });
    connect(Command1, &QPushButton::clicked, this, &AgeWindow::calculate);
    connect(Timer1, &QTimer::timeout, this, &AgeWindow::tick);
    connect(Command2, &QPushButton::clicked, this, &AgeWindow::reset);
    connect(imgHourGlass, &PictureButton::released, this, &AgeWindow::reset);
    connect(cmdTools, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdGuida, &QPushButton::clicked, this, [] { showHelpTopic(ageHelpTopic()); });
}

void AgeWindow::closeEvent(QCloseEvent *e)
{
    Timer1->stop(); // no tick between the closing and the release
    ToolWindow::closeEvent(e);
}

void AgeWindow::calculate()
{
    okPressCount = 0;
    Timer1->start(100);
}

void AgeWindow::showDashes()
{
    for (QLabel *v : values)
        v->setText(QStringLiteral("--"));
}

void AgeWindow::tick()
{
    if (trimBlanks(ff->text()).isEmpty())
        return;
    const std::optional<QDate> birth = readBirthDate(ff->text());
    const QDateTime now = services().now();
    if (!birth) {
        Timer1->stop();
        showDashes();
        services().message(QStringLiteral("Impossibile calcolare l'età"),
                           QStringLiteral("La data di nascita inserita non è valida."), MsgIcon::Information);
        ff->setFocus();
        return;
    }
    const Age age = computeAge(*birth, now.date());
    if (age.kind != Age::Done) {
        Timer1->stop();
        ff->setFocus();
        const QString line = age.kind == Age::FutureYear
            ? QStringLiteral("L'anno specificato è posteriore a quello corrente.")
            : age.kind == Age::FutureMonth ? QStringLiteral("Il mese specificato è posteriore a quello corrente.")
                                           : QStringLiteral("Il giorno specificato è posteriore a quello corrente.");
        services().message(QStringLiteral("Attenzione: data di nascita non valida"),
                           line + QStringLiteral("\r\n\r\nSi prega di inserire una data anteriore a quella odierna."),
                           MsgIcon::Information);
        return;
    }
    const int shown[6] = {age.years, age.months, age.days, now.time().hour(), now.time().minute(), now.time().second()};
    for (int i = 0; i < 6; ++i)
        values[i]->setText(QString::number(shown[i]));
    values[6]->setText(italianWeekday(*birth));
    Command2->show();
    ff->setEnabled(false);
    Command1->setEnabled(false);
    qq->setText(QStringLiteral("Calcolo età effettuato con successo"));
}

void AgeWindow::reset()
{
    ++okPressCount;
    Timer1->stop();
    showDashes();
    if (okPressCount == 1) {
        Command2->setText(QStringLiteral("Inserisci nuova data"));
        ff->clear();
        ff->hide();
        Label16->hide();
        imgHourGlass->show();
        qq->setText(QStringLiteral("Pronto per calcolare una nuova età..."));
    } else if (okPressCount == 2) {
        ff->clear();
        Command2->hide();
        Command2->setText(QStringLiteral("OK"));
        ff->show();
        ff->setEnabled(true);
        Label16->show();
        ff->setFocus();
        imgHourGlass->hide();
    }
}

} // namespace zp
