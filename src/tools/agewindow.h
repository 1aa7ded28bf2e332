#pragma once
// The age calculator: a birth date in, the age in years, months and days,
// the running time of day and the weekday of birth out, refreshed every
// 100 ms once computed.
#include "tools/toolwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace zp {

class PictureButton;

class AgeWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit AgeWindow(QWidget *parent = nullptr);

    int okPressCount = 0;

    // One timer tick (what the timer runs every 100 ms).
    void tick();
    void calculate(); // "Calcola", or Enter in the date's box
    void reset();     // "OK", later "Inserisci nuova data", or the hour glass

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void buildReport();
    void buildDateEntry();
    void buildCommands();
    void buildTimer();
    void connectControls();
    void showDashes();

    QLineEdit *birthDate_ = nullptr;
    QPushButton *calculateButton_ = nullptr, *newDateButton_ = nullptr;
    QPushButton *help_ = nullptr, *close_ = nullptr;
    PictureButton *hourGlass_ = nullptr;
    QLabel *status_ = nullptr, *birthDateCaption_ = nullptr;
    QLabel *values_[7] = {}; // Label1 .. Label7
    QTimer *refresh_ = nullptr;
};

} // namespace zp
