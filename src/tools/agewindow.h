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
    void calculate(); // Command1
    void reset();     // Command2

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void buildReport();
    void buildDateEntry();
    void buildCommands();
    void buildTimer();
    void connectControls();
    void showDashes();

    QLineEdit *ff = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QPushButton *cmdGuida = nullptr, *cmdTools = nullptr;
    PictureButton *imgHourGlass = nullptr;
    QLabel *qq = nullptr, *Label16 = nullptr;
    QLabel *values[7] = {}; // Label1 .. Label7
    QTimer *Timer1 = nullptr;
};

} // namespace zp
