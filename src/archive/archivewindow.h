#pragma once
// frmArchivio: the personal-data archive, one person at a time in 48 boxes
// on four pages, with the commands that browse, save, delete, print and
// search the archive file.
#include "archive/model/archiverecord.h"
#include "platform/fileproblem.h"

#include <QHash>
#include <QMainWindow>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zp {

class PictureButton;
struct ArchiveNotices;
struct FileFailure;

class ArchiveWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ArchiveWindow(QWidget *parent = nullptr);

    // The box of a field (QLineEdit, QPlainTextEdit or the province combo).
    QWidget *box(ArchiveField f) const { return boxes_.value(f); }
    // A box's text as stored: multi-line boxes give their line breaks as
    // CR LF, the province its edit text.
    QString boxText(ArchiveField f) const;
    void setBoxText(ArchiveField f, const QString &text);

    // Fills the 48 boxes from a record already read whole; nothing else.
    void loadRecord(const ArchiveRecord &r);
    // A stored record on show: its boxes, its number and the caption.
    void showStoredRecord(int number, const ArchiveRecord &r);
    // The record the 48 boxes hold: a field whose box shows the text it was
    // given when the record was loaded or saved keeps that record's bytes;
    // the others are stored from their boxes.
    ArchiveRecord recordFromBoxes() const;

    // The shown record's number (0 when none).
    int currentNumber() const;

    // Commands.
    void newRecord();
    void saveRecord();
    void deleteRecord();
    void deleteArchive();
    void showArchiveSize();
    void showFirst();
    void showLast();
    void showNext();
    void showPrevious();
    enum Page { Anagrafe, Recapiti, Fatti, Documenti };
    void showPage(Page page);
    // The page that holds `box`, shown.
    void showPageOf(const QWidget *box);
    Page currentPage() const;
    void printRecordSheet();
    void dialNumber(ArchiveField phone);
    void openWebPage();
    void openEmail();
    void chooseAttachedFile();
    void openAttachedFile();
    // Copies a box, untrimmed, into a tool's input box and shows the tool.
    void openTool(const QString &window, const QString &input, ArchiveField from);
    void showRecordList();
    void showArchiveHelp();
    void showAbout();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void build();
    void buildPages();
    void buildBoxes(Page page);
    // A box, its label and the buttons beside it, as the window's table of
    // boxes places them.
    void addBox(QWidget *parent, ArchiveField field);
    void buildCommandPanel();
    void buildArrows();
    void buildAttachmentRow();
    void buildKeys();
    void connectCommands();
    void buildMenus();
    void setPosition(int number); // 0 clears
    // `r` as the record the boxes now show, with the text each box shows.
    void rememberFilled(const ArchiveRecord &r);
    // A save that failed but left its record whole in the file, as record
    // `number`: `appended`, or a change that could not be undone.
    void maybeSaved(int number, const FileFailure &why, bool appended, const ArchiveNotices &notices);
    void setCurrentCaption();
    void step(int delta);
    // The same, handing back a read that failed instead of saying it.
    std::optional<FileProblem> stepQuietly(int delta);
    void showEnd(bool last);
    void matchBoxHeights();

    QWidget *container_ = nullptr; // Picture1
    QWidget *pages_[4] = {};
    QPushButton *pageButtons_[4] = {};
    QHash<ArchiveField, QWidget *> boxes_;
    QComboBox *province_ = nullptr;
    QLabel *position_ = nullptr; // lblPosizione
    PictureButton *binEmpty_ = nullptr;
    QLabel *binFull_ = nullptr;
    bool firstShow_ = true;
    // The record on show as it was read or saved. Another instance of the
    // program may have deleted or changed records meanwhile: Save and Delete
    // act only if record n still holds exactly this.
    QByteArray shownBytes_;
    // The record the boxes were last filled from or saved as, and the text
    // each box showed of it. A box cannot show or hold every byte a field
    // may have (a control character, a tab, a lone line break written by
    // another program): a field nobody changed keeps them.
    ArchiveRecord filledFrom_;
    QHash<ArchiveField, QString> filledTexts_;
};

} // namespace zp
