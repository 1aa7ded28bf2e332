#pragma once
// frmArticoli: one article (number, title, text) and its copy to the
// clipboard, whole or the part selected (Ctrl+C); Escape closes it. It keeps
// no data of its own: the reader fills it before showing it.
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace zp {

class PictureButton;

class ArticleWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ArticleWindow(QWidget *parent = nullptr);

    // Sets the number caption, the title and the text (paragraphs joined by
    // CR LF CR LF).
    void setArticle(const QString &caption, const QString &title, const QString &text);
    // txtArt's text, line breaks as CR LF.
    QString articleText() const;

    // imgCopia: the caption, title and text to the clipboard, then the
    // confirmation (or the notice that the clipboard did not take it); a
    // blank text or an article without wording copies nothing and shows
    // nothing.
    void copyArticle();
    // Ctrl+C: the part of txtArt selected to the clipboard, or the message
    // that none is.
    void copySelection();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildHeading();
    void buildText();
    void buildCommands();

    QWidget *panel_ = nullptr;
    QLabel *emblem_ = nullptr;
    QLabel *caption_ = nullptr;
    QLabel *title_ = nullptr;
    QPlainTextEdit *text_ = nullptr;
    PictureButton *copy_ = nullptr;
    PictureButton *close_ = nullptr;
};

} // namespace zp
