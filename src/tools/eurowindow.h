#pragma once
// The lire/euro converter: two panes, euro to lire and lire to euro.
#include "tools/toolwindow.h"

#include <QLineEdit>
#include <QPushButton>

class QFrame;

namespace zp {

class EuroWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit EuroWindow(QWidget *parent = nullptr);

private:
    struct Pane;
    struct PaneControls;
    void buildPane(const Pane &p, int left);
    QFrame *buildPaneFrame(const Pane &p, int left);
    QLineEdit *buildAmountBox(QFrame *pane, const Pane &p);
    QLabel *buildResult(QFrame *pane, const Pane &p);
    void connectPane(const Pane &p, const PaneControls &c);
    void convert(bool toLire);

    QLineEdit *Text1 = nullptr, *Text2 = nullptr; // euro amount, lire amount
    QLabel *Label1 = nullptr, *Label2 = nullptr;  // lire result, euro result
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace zp
