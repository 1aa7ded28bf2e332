/*
 * Shows an age that keeps running. calculate() only starts a timer; each tick() with text in the
 * box reads it again, and either fills the seven results and locks the box, or stops the timer and
 * says what is wrong with the date. From the results, reset() goes back to an empty box in two
 * presses, counted in okPressCount, which calculate() sets back to zero. The widgets are made
 * once, then shown, hidden and enabled to follow these states.
 */
#include "tools/agewindow.h"

#include "platform/entryrule.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/onelinebox.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"
#include "tools/age.h"
#include "tools/toolhelp.h"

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
    // The connections come last: they use the box, the buttons and the timer that the builders
    // before them make.
    buildReport();
    buildDateEntry();
    buildCommands();
    buildTimer();
    connectControls();
}

// The prompt and the frame of the seven results, dashes until computed.
void AgeWindow::buildReport()
{
    status_ = new QLabel(QStringLiteral("Inserisci la data di nascita nel riquadro sottostante"), this);
    status_->setObjectName(QStringLiteral("qq"));
    status_->setFont(designFont(Face::Verdana, 8.25, true));
    placeTw(status_, 240, 120, 5760, 300);

    auto *fraReport = new QGroupBox(QStringLiteral(" Questa è la tua età: "), this);
    fraReport->setObjectName(QStringLiteral("fraReport"));
    placeTw(fraReport, 240, 480, 5760, 2400);
    const char *const units[7] = {"anni", "mesi", "giorni", "ore", "minuti", "secondi", "è il tuo giorno di nascita"};
    for (int i = 0; i < 7; ++i) {
        // Rows are 290 twips apart and 270 high, so the seventh, at 2040, ends at 2310, inside the
        // frame's 2400.
        const int y = 300 + i * 290;
        values_[i] = new QLabel(QStringLiteral("--"), fraReport);
        values_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values_[i]->setFont(designFont(Face::Verdana, 9, true));
        // The weekday needs more room than a number; its unit text moves right by the same 360
        // twips, which keeps the gap of 120: 240 + 1560 + 120 = 1920.
        placeTw(values_[i], 240, y, i == 6 ? 1560 : 1200, 270);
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
    birthDateCaption_ = new QLabel(QStringLiteral("Data di nascita (gg/mm/aaaa):"), fraEta);
    birthDateCaption_->setObjectName(QStringLiteral("Label16"));
    placeTw(birthDateCaption_, 960, 180, 3000, 270);
    birthDate_ = new QLineEdit(fraEta);
    birthDate_->setObjectName(QStringLiteral("ff"));
    setBoxKind(birthDate_, BoxKind::HandedOn); // only read, as a date
    birthDate_->setFont(designFont(Face::Verdana, 12, true));
    placeTw(birthDate_, 960, 480, 2880, 420);
    calculateButton_ = toolButton(fraEta, QStringLiteral("Command1"), QStringLiteral("Calcola"), QPixmap());
    placeTw(calculateButton_, 3960, 480, 1560, 420);
    // The box starts empty and textChanged comes only with a change, so the starting state is set
    // here.
    calculateButton_->setEnabled(false);
    newDateButton_ = toolButton(fraEta, QStringLiteral("Command2"), QStringLiteral("OK"), QPixmap());
    placeTw(newDateButton_, 2280, 1020, 2400, 390);
    newDateButton_->hide();
    auto *glass = new QLabel(fraEta);
    glass->setObjectName(QStringLiteral("imgClessidra"));
    placeTw(glass, 180, 240, 600, 1080);
    glass->setPixmap(picture(Picture::ToolHourGlass, glass->size()));
    hourGlass_ = iconButton(fraEta, QStringLiteral("imgHourGlass"), Picture::ToolHourGlass, 1680, 1020, 360, 390,
                            QStringLiteral(" Inserisci nuova data "));
    hourGlass_->hide();
}

// Help and close, under the frames.
void AgeWindow::buildCommands()
{
    help_ = toolButton(this, QStringLiteral("cmdGuida"), QString(), picture(Picture::ToolHelp, QSize(tw(420), tw(420))),
                       QStringLiteral(" Guida "));
    placeTw(help_, 4320, 4560, 780, 600);
    close_ = toolButton(this, QStringLiteral("cmdTools"), QString(),
                        picture(Picture::ToolClose, QSize(tw(420), tw(420))), QStringLiteral(" Chiudi "));
    placeTw(close_, 5220, 4560, 780, 600);
}

// Refreshes the results once computed.
void AgeWindow::buildTimer()
{
    refresh_ = new QTimer(this);
    refresh_->setObjectName(QStringLiteral("Timer1"));
    // A tenth of a second keeps the seconds shown close to the clock; the timer stands still until
    // calculate() starts it.
    refresh_->setInterval(100);
}

// The date's box, the commands and the refresh.
void AgeWindow::connectControls()
{
    addFocusHighlight(birthDate_, birthDate_->palette().color(QPalette::Base));
    connect(birthDate_, &QLineEdit::textChanged, this, [this](const QString &t) {
        // At exactly six characters the button stays as it was: disabled when typing up from five,
        // enabled when deleting down from seven. The length is only a first sieve; tick() judges
        // the date itself.
        if (t.size() < 6)
            calculateButton_->setEnabled(false);
        else if (t.size() > 6)
            calculateButton_->setEnabled(true);
    });
    onEnter(birthDate_, [this] { calculate(); });
    connect(calculateButton_, &QPushButton::clicked, this, &AgeWindow::calculate);
    connect(refresh_, &QTimer::timeout, this, &AgeWindow::tick);
    connect(newDateButton_, &QPushButton::clicked, this, &AgeWindow::reset);
    connect(hourGlass_, &PictureButton::released, this, &AgeWindow::reset);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(help_, &QPushButton::clicked, this, [] { showHelpTopic(ageHelpTopic()); });
}

void AgeWindow::closeEvent(QCloseEvent *e)
{
    refresh_->stop(); // no tick between the closing and the release
    ToolWindow::closeEvent(e);
}

void AgeWindow::calculate()
{
    // The next press that reaches reset() is then the first of two again.
    okPressCount = 0;
    refresh_->start(100);
}

void AgeWindow::showDashes()
{
    for (QLabel *v : values_)
        v->setText(QStringLiteral("--"));
}

void AgeWindow::tick()
{
    if (trimBlanks(birthDate_->text()).isEmpty())
        return;
    const std::optional<QDate> birth = readBirthDate(birthDate_->text());
    // Read once, so that the date the age is counted to and the time shown belong to the same
    // instant, even around midnight.
    const QDateTime now = services().now();
    if (!birth) {
        // Stopped before the message: with the timer running, a message that has its own event
        // loop would let further ticks raise it again.
        refresh_->stop();
        showDashes();
        services().message(QStringLiteral("Impossibile calcolare l'età"),
                           QStringLiteral("La data di nascita inserita non è valida."), MsgIcon::Information);
        birthDate_->setFocus();
        return;
    }
    const Age age = computeAge(*birth, now.date());
    // For a future date computeAge() leaves years, months and days at zero, so none of them is
    // written to the results.
    if (age.kind != Age::Done) {
        refresh_->stop();
        birthDate_->setFocus();
        const QString line = age.kind == Age::FutureYear
            ? QStringLiteral("L'anno specificato è posteriore a quello corrente.")
            : age.kind == Age::FutureMonth ? QStringLiteral("Il mese specificato è posteriore a quello corrente.")
                                           : QStringLiteral("Il giorno specificato è posteriore a quello corrente.");
        services().message(QStringLiteral("Attenzione: data di nascita non valida"),
                           line + QStringLiteral("\r\n\r\nSi prega di inserire una data anteriore a quella odierna."),
                           MsgIcon::Information);
        return;
    }
    // Hours, minutes and seconds are the time of day, not reckoned from an hour of birth: at
    // 14:05:09 they show 14, 5 and 9.
    const int shown[6] = {age.years, age.months, age.days, now.time().hour(), now.time().minute(), now.time().second()};
    for (int i = 0; i < 6; ++i)
        values_[i]->setText(QString::number(shown[i]));
    values_[6]->setText(italianWeekday(*birth));
    newDateButton_->show();
    // The timer goes on after a good result, so the box is locked to keep the date it reads from
    // changing; the second press in reset() unlocks it.
    birthDate_->setEnabled(false);
    calculateButton_->setEnabled(false);
    status_->setText(QStringLiteral("Calcolo età effettuato con successo"));
}

void AgeWindow::reset()
{
    ++okPressCount;
    refresh_->stop();
    showDashes();
    // The first press, on "OK", hides the emptied box, still disabled, and leaves the renamed
    // button and the hour glass to take the second.
    if (okPressCount == 1) {
        newDateButton_->setText(QStringLiteral("Inserisci nuova data"));
        birthDate_->clear();
        birthDate_->hide();
        birthDateCaption_->hide();
        hourGlass_->show();
        status_->setText(QStringLiteral("Pronto per calcolare una nuova età..."));
    } else if (okPressCount == 2) {
        // The second press brings the box back and puts "OK" on the button, now hidden, for the
        // next result. The count stays at 2, and both controls that call reset() are out of sight
        // until a new calculation succeeds.
        birthDate_->clear();
        newDateButton_->hide();
        newDateButton_->setText(QStringLiteral("OK"));
        birthDate_->show();
        birthDate_->setEnabled(true);
        birthDateCaption_->show();
        // Focus is asked for only after the box is shown and enabled, since a disabled widget does
        // not take it.
        birthDate_->setFocus();
        hourGlass_->hide();
    }
}

} // namespace zp
