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

    // Whether a tool's icon is down: closing then leaves the main window closed.
    bool toolOpening() const { return toolOpening_; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void addTool(int index, const QString &key, const QString &caption, Picture icon, const QString &window);
    void openTool(QLabel *pressedIcon, const QString &window);
    QPixmap tile_;

    QWidget *panel_ = nullptr;
    bool toolOpening_ = false;
};

} // namespace zp
