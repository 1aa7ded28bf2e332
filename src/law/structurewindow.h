#pragma once
// frmStruttura: the seven chapters of the law as clickable rows and the
// outline of the chosen one.
#include <QList>
#include <QWidget>

class QFrame;
class QLabel;
class QTextEdit;

namespace zp {

class PictureButton;

class StructureWindow : public QWidget
{
    Q_OBJECT
public:
    explicit StructureWindow(QWidget *parent = nullptr);

    // Row `chapter` (1..7) dark red and the others dark blue, its outline in
    // txtCapi, the focus on the panel.
    void showChapterOutline(int chapter);
    // txtCapi's text, line breaks as CR LF.
    QString outlineText() const;

private:
    void buildHeading();
    void buildChapterRows();
    void buildOutlinePanel();
    void buildClose();
    void setUpKeys();
    void setOutline(const QString &text);

    QLabel *gazette_ = nullptr;
    QLabel *title_ = nullptr;
    QList<QLabel *> chapterIcons_;    // chapters 1..7
    QList<QLabel *> chapterCaptions_; // chapters 1..7
    QFrame *outlineFrame_ = nullptr;
    QTextEdit *outline_ = nullptr;
    PictureButton *close_ = nullptr;
};

} // namespace zp
