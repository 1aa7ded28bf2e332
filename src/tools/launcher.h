#pragma once
// The tools launcher: six tool icons; a tool opens in its place and brings
// a fresh launcher back when it closes.
#include "toolkit/pictures.h"

#include <QLabel>
#include <QWidget>

namespace zp {

class PictureButton;

class ToolsLauncher : public QWidget
{
    Q_OBJECT
public:
    explicit ToolsLauncher(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void addTool(int index, const QString &key, const QString &caption, Picture icon, const QString &window,
                 bool setsKeep);
    void openTool(QLabel *pressedIcon, const QString &window, bool setsKeep);
    QPixmap tile_;

    QWidget *picContainer = nullptr;
    QLabel *lblMemo = nullptr; // "Indietro": closing shows the main window; "Applet": a tool is opening
};

} // namespace zp
