#pragma once
// The record-import dialog: lists the archived persons and writes the
// chosen one into the window that asked.
#include "import/importwrites.h"
#include "toolkit/captions.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QFrame;

namespace zp {

class ArchiveListBox;

// Opens the import dialog for `caller`, as a caller does: its code goes into
// the dialog's lblMemory, then the dialog shows, modal in the program. It
// lists the archived persons and writes the chosen one into the caller by
// the filler of the code its lblMemory holds.
void openImportDialog(QWidget *caller, const QString &callerCode, const ImportFiller &filler);

// The record-import dialog.
class FindCity : public QWidget
{
    Q_OBJECT
public:
    explicit FindCity(QWidget *parent = nullptr);

    void setCaller(QWidget *caller) { caller_ = caller; }
    QWidget *caller() const { return caller_; }
    // What `callerCode` stands for: a confirmation runs `filler` while
    // lblMemory holds that code.
    void addFiller(const QString &callerCode, const ImportFiller &filler);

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
    // The dialog's parts, built in this order.
    void buildHeader();
    void buildSearch();
    void buildPrint(CloseAndPrintCaptions::Parts &commands);
    void buildClose(CloseAndPrintCaptions::Parts &commands);
    void buildCallerCode();
    void connectCommands(const CloseAndPrintCaptions::Parts &commands);
    void load();

    void typeAhead();
    QString selectedText() const;

    QPointer<QWidget> caller_;
    QHash<QString, ImportFiller> fillers_; // by caller code

    QLabel *logo_ = nullptr;         // imgLogo
    QFrame *searchFrame_ = nullptr;  // fraContainer
    QLineEdit *search_ = nullptr;    // Text1
    ArchiveListBox *list_ = nullptr; // List1
    QLabel *hint_ = nullptr;         // lblClick
    QLabel *callerCode_ = nullptr;   // lblMemory: the code the caller wrote in, kept nowhere else
    CloseAndPrintCaptions *captions_ = nullptr;
};

} // namespace zp
