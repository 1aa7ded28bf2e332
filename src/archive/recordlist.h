#pragma once
// Elenco: the record list over the archive window. Lists the persons by
// name or by one kind of phone number, finds them by the first letters of
// the surname, loads the chosen one into the archive window, prints the list.
#include "archive/model/archivelist.h"
#include "toolkit/captions.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;

namespace zp {

class ArchiveListBox;
class PictureButton;

class RecordListWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RecordListWindow(QWidget *parent = nullptr);

    ListKind shownList() const { return shown_; }
    // Replaces the list with the phone list of `kind`.
    void buildPhoneList(ListKind kind);
    // Loads the person behind the selected entry into the archive window and
    // closes; nothing when nothing is selected.
    void pickSelected();
    void printList();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildHeader();
    void buildPhoneIcons();
    void buildSearch();
    void buildPrint(CloseAndPrintCaptions::Parts &commands);
    void buildClose(CloseAndPrintCaptions::Parts &commands);
    void connectCommands(const CloseAndPrintCaptions::Parts &commands);
    void load();
    void surfaceMoved();

    ListKind shown_ = ListKind::Default;
    QFrame *frames_[4] = {};
    PictureButton *icons_[4] = {};
    QLineEdit *search_ = nullptr;    // Text1
    ArchiveListBox *list_ = nullptr; // List1
    QLabel *hint_ = nullptr;         // lblClick
    CloseAndPrintCaptions *captions_ = nullptr;
};

} // namespace zp
