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

    QWidget *picTop;
    QLabel *picFade;
    QList<QLabel *> img;  // img01 .. img08
    QPushButton *cmdLogo;
    QPushButton *cmdInfo;
    QTimer *tmrFade;
    QWidget *picCorpo;
    QLabel *imgFogli;
    QLabel *lblInfo;
    QListWidget *lstCert;
    QLabel *lblConta;
    QWidget *picBottom;
    QPushButton *cmdArchivio;
    QPushButton *cmdBackup;
    QPushButton *cmdNormativa;
    QPushButton *cmdAggiunte;
    QPushButton *cmdGuida;
    QPushButton *cmdEsci;

private:
    bool eventFilter(QObject *o, QEvent *e) override;
    void openModule(const QString &window);
    void showHint();
    void fillList();
    int frame_ = 1;
};

} // namespace zp
