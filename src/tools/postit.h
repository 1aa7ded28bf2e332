#pragma once
// The post-it note: one short note kept above every window, stored in the
// settings file when the window closes.
#include "tools/toolwindow.h"

#include <QPlainTextEdit>

namespace zp {

class PictureButton;

class PostItWindow : public ToolWindow
{
    Q_OBJECT
public:
    static constexpr int kMaxNote = 250;
    explicit PostItWindow(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildSurface();
    void buildNote();
    void buildCommands();
    void setUpTyping();
    void connectCommands();
    void placeAndLoad();

    QPlainTextEdit *text_ = nullptr;
    QLabel *copied_ = nullptr;
    QWidget *note_ = nullptr;
    PictureButton *clear_ = nullptr, *copy_ = nullptr, *close_ = nullptr;
};

} // namespace zp
