#pragma once
// The main window: the list of the declaration types and the buttons that
// open every module. Opening a module closes it; every module shows a fresh
// one again when it closes.
#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace zp {

// The 43 entries of the declaration list, in the order the list shows them.
QStringList mainListTexts();

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // lstCert double-click and lblInfo click: opens the window of the
    // selected entry by its exact text; nothing when none is selected or the
    // entry has no window yet.
    void openSelected();
    // One tick of the banner animation.
    void fadeTick();
    // The animation frame on show (1..8).
    int shownFrame() const { return frame_; }
    // Ticks of the running animation (0 when it stands).
    int fadeTicks() const { return fadeTicks_; }

private:
    // The window's parts, built in this order (it is the tab order's base).
    void buildTopBand();
    void buildListBand();
    void buildModuleBand();
    void connectControls();
    void load();

    bool eventFilter(QObject *o, QEvent *e) override;
    void openModule(const QString &window);
    void showHint();
    void fillList();
    int frame_ = 1;
    int fadeTicks_ = 0;

    QWidget *topBand_ = nullptr;
    QLabel *fade_ = nullptr;
    QList<QLabel *> fadeFrames_; // the eight frames, hidden, in order
    QPushButton *banner_ = nullptr;
    QPushButton *about_ = nullptr;
    QTimer *fadeTimer_ = nullptr;
    QWidget *listBand_ = nullptr;
    QLabel *sheets_ = nullptr;
    QLabel *prompt_ = nullptr;
    QListWidget *list_ = nullptr;
    QWidget *moduleBand_ = nullptr;
    QPushButton *archive_ = nullptr;
    QPushButton *backup_ = nullptr;
    QPushButton *law_ = nullptr;
    QPushButton *tools_ = nullptr;
    QPushButton *help_ = nullptr;
    QPushButton *exit_ = nullptr;
};

} // namespace zp
