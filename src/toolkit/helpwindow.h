#pragma once
// The shared help window: a topic's title and text, printing of the text and
// the user guide of the program folder.
#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace zp {

class PictureButton;

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    // Replaces the whole topic: title as given, text with CR LF line breaks.
    void setTopic(const QString &title, const QString &text);
    QString title() const;
    // The shown text, line breaks as CR LF.
    QString text() const;

    // cmdStampa: asks, then prints the shown topic.
    void printTopic();
    // imgPDF / lblPDF released: hands Guida.pdf to the desktop, the pointer
    // an hourglass until the desktop answers; says so when no program takes
    // it. A press while the answer is awaited does nothing.
    void openGuide();
    bool openingGuide() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildBanner();
    void buildText();
    void buildPdfLink();
    void buildCommands();
    void watchPdfLink();
    void setUpKeys();
    void connectCommands();

    PictureButton *banner_ = nullptr;
    QLabel *title_ = nullptr;
    QFrame *textFrame_ = nullptr;
    QPlainTextEdit *text_ = nullptr;
    QLabel *pdfIcon_ = nullptr;
    QLabel *pdfLink_ = nullptr;
    PictureButton *print_ = nullptr;
    PictureButton *close_ = nullptr;
};

} // namespace zp
