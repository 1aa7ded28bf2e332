#pragma once
// The three number checks (tax code, VAT number, payment card): one window
// built from data and a few hooks. A black box with the number in large
// white type, a check button, copy and clear icons, a logo that also runs
// the check, help and close.
#include "toolkit/helptopics.h"
#include "tools/toolwindow.h"

#include <QLineEdit>
#include <QPushButton>

class QFrame;

namespace zp {

class PictureButton;

struct CheckWindowSetup {
    QString windowName, caption;
    ToolWindow::Return rule = ToolWindow::Return::ByKeep;
    QString boxName; // txtCarta / txtIva
    int maxTyped = 16;
    bool boldBox = false;
    QString buttonName; // cmdCheckCard / cmdCalcolaIva
    QString infoName, infoText;
    Picture logo = Picture::ToolTaxCode;
    TypedCharacterRule keyRule;
    // Pasted text is held to the key rule's limits: null means any text.
    std::function<bool(const QString &)> pasteRule;
    std::function<void()> pasteRefused;
    bool maskForbidden = false;
    std::function<void(QLineEdit *box)> check;
    CopyMessages copy;
    // The copy and clear images act on a click (else on any release).
    bool imagesActOnClick = false;
    HelpTopic help;
};

class CheckWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit CheckWindow(CheckWindowSetup setup, QWidget *parent = nullptr);

    // The check as the button runs it (also Enter, whatever the button's state).
    void runCheck();

private:
    QFrame *buildPanel();
    void buildIcons(QFrame *panel);
    void buildBox(QFrame *panel);
    void buildCommands(QFrame *panel);
    void holdBoxToRules();
    void connectControls();
    void textChanged(const QString &text);
    CheckWindowSetup setup_;

    QLineEdit *box_ = nullptr;
    QPushButton *checkButton_ = nullptr, *help_ = nullptr, *close_ = nullptr;
    PictureButton *copy_ = nullptr, *clear_ = nullptr, *logo_ = nullptr;
};

QWidget *makeTaxCodeCheckWindow(); // frmCF
QWidget *makeVatCheckWindow();     // frmCalcIva
QWidget *makeCardCheckWindow();    // frmCarta

} // namespace zp
