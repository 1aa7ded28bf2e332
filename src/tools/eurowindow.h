#pragma once
// The lire/euro converter: two panes, euro to lire and lire to euro.
#include "tools/toolwindow.h"

#include <QLineEdit>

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
    PaneControls buildPane(const Pane &p, int left);
    QFrame *buildPaneFrame(const Pane &p, int left);
    QLineEdit *buildAmountBox(QFrame *pane, const Pane &p);
    QLabel *buildResult(QFrame *pane, const Pane &p);
    void connectPane(const Pane &p, const PaneControls &c);
    void convert(bool toLire);

    QLineEdit *euroAmount_ = nullptr, *lireAmount_ = nullptr;
    QLabel *lireResult_ = nullptr, *euroResult_ = nullptr;
};

} // namespace zp
