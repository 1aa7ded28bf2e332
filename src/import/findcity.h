#pragma once
// The record-import dialog: lists the archived persons and writes the
// chosen one into the window that asked.
#include "import/importwrites.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QFrame;

namespace zp {

class ArchiveListBox;
class PictureButton;
class PictureBox;

// Opens the import dialog for `caller`: the dialog lists the archived
// persons and writes the chosen one into the caller's boxes by the
// request's writes. Modal in the program.
void openImportDialog(QWidget *caller, const ImportRequest &request);

// The record-import dialog.
class FindCity : public QWidget
{
    Q_OBJECT
public:
    explicit FindCity(QWidget *parent = nullptr);

    void setCaller(QWidget *caller) { caller_ = caller; }
    QWidget *caller() const { return caller_; }
    // What the caller asked for: its code shows in lblMemory, its writes
    // and follow-up run on confirmation.
    void setRequest(const ImportRequest &request);

    // Reads the archive afresh and lists its persons.
    void buildList();
    // Writes the selected person into the caller (double-click, Enter, hint).
    void importSelected();
    // Prints the list as shown.
    void printList();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void typeAhead();
    void hoverReset();
    void pressClose();
    QString selectedText() const;

    QPointer<QWidget> caller_;
    ImportRequest request_;
    bool closePressedOnCaption_ = false;

    QLabel *imgLogo = nullptr, *lblInfo = nullptr, *lblClick = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *lblMemory = nullptr;
    QFrame *fraContainer = nullptr;
    QLineEdit *Text1 = nullptr;
    ArchiveListBox *List1 = nullptr;
    PictureButton *Picture2 = nullptr;
    QLabel *Picture1 = nullptr, *Picture3 = nullptr;
};

} // namespace zp
