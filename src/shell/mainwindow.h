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
    // The animation frame picFade shows (1..8).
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

    QWidget *picTop = nullptr;
    QLabel *picFade = nullptr;
    QList<QLabel *> img; // img01 .. img08
    QPushButton *cmdLogo = nullptr;
    QPushButton *cmdInfo = nullptr;
    QTimer *tmrFade = nullptr;
    QWidget *picCorpo = nullptr;
    QLabel *imgFogli = nullptr;
    QLabel *lblInfo = nullptr;
    QListWidget *lstCert = nullptr;
    QWidget *picBottom = nullptr;
    QPushButton *cmdArchivio = nullptr;
    QPushButton *cmdBackup = nullptr;
    QPushButton *cmdNormativa = nullptr;
    QPushButton *cmdAggiunte = nullptr;
    QPushButton *cmdGuida = nullptr;
    QPushButton *cmdEsci = nullptr;
};

} // namespace zp
