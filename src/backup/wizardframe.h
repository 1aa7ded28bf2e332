#pragma once
// What every window of the backup wizard shares: the fixed grey dialog,
// the content panel's place, "Chiudi" and "Avanti >>" with their pointing
// hands, and leaving the wizard for the main window.
#include <QWidget>

class QLabel;
class QPushButton;

namespace zp {

class WizardFrame : public QWidget
{
    Q_OBJECT
public:
    WizardFrame(const QString &caption, bool leftHand);

protected:
    // A panel at the content place (shown; the caller hides a second one).
    QWidget *makePanel(const QString &name, const QColor &background);
    // "Chiudi": the main window comes back and this window goes.
    void leaveToMain();
    // Another wizard window takes this one's place.
    void handOver(const QString &window);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QPushButton *closeButton_ = nullptr;
    QPushButton *nextButton_ = nullptr;
    QLabel *leftHand_ = nullptr;
    QLabel *rightHand_ = nullptr;

private:
    bool leaving_ = false;
    bool placed_ = false;
};

// A label of the wizard: plain text, wrapped.
QLabel *wizardLabel(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, int h);

} // namespace zp
