#pragma once
// The archive list routines on a window's list box `List1`, search box
// `Text1` and hint label `lblClick`: written once for the record list
// window and the record-import dialog.
#include "archive/model/archivelist.h"

#include <QDateTime>
#include <QListView>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace zp {

class ArchiveEntryModel;

// The list box of entries: a view over the entries' bytes, so that a list of
// many thousand persons costs no string or item object for each.
// Single selection, rows of one height, not editable.
class ArchiveListBox : public QListView
{
    Q_OBJECT
public:
    explicit ArchiveListBox(QWidget *parent = nullptr);

    // The entries read, or none and why the archive could not be read.
    void setEntries(ListEntries entries, std::optional<FileProblem> unread = std::nullopt);
    // Why the list holds nothing of the archive: its read failed; none
    // when it was read whole.
    const std::optional<FileProblem> &unread() const { return unread_; }
    // Every entry, in list order, made on demand.
    QStringList entries() const;
    // How each entry's name is made, in list order.
    QList<EntryName> names() const;
    // The entry of `row`; "" outside the list.
    QString entry(int row) const;
    int count() const;
    // The entry of the current row; "" when no entry is selected.
    QString selectedText() const;
    // The record a pick of the selected entry finds, as the list was read
    // (ListEntries::recordOf); 0 when no entry is selected.
    int selectedRecord() const;
    // Makes `row` current and selected; -1 clears both.
    void setCurrentRow(int row);

signals:
    void entrySelectionChanged();

protected:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    ArchiveEntryModel *model_;
    std::optional<FileProblem> unread_;
};

// Fills `list` with the entries of `kind` read from the archive, sorted
// without regard to case. An archive that cannot be read whole leaves the
// list empty and is said ("Impossibile leggere l'archivio." and why).
void buildArchiveList(ArchiveListBox *list, ListKind kind = ListKind::Default);

// The first entry, from the top, that begins with `text` (case ignored);
// -1 for an empty text or when none does. The entries must be in the order
// readSortedListEntries gives, as the box always holds them.
int firstEntryStartingWith(const ArchiveListBox *list, const QString &text);

// Selects the first entry, from the top, that begins with the search text
// (case ignored) and shows the hint; an empty text or no such entry clears
// the selection and hides the hint.
void surnameTypeAhead(QLineEdit *search, ArchiveListBox *list, QLabel *hint);

// The texts of every entry, in list order.
QStringList listTexts(const ArchiveListBox *list);

// The name a printed list of `kind` goes by in the print queue.
QString archiveListJobTitle(ListKind kind);

// Prints the list of `kind` (title, entries, total, date and time) on the
// default printer after a confirmation titled `confirmTitle`. An empty list
// gives a notice; a printer failure gives the failure message. `names`,
// where given, holds how each entry's name is made.
void printArchiveList(const QStringList &entries, const QString &confirmTitle, ListKind kind,
                      const QList<EntryName> &names = {});
// A list whose read failed is not printed: the failure is said again.
void printArchiveList(const ArchiveListBox *list, const QString &confirmTitle, ListKind kind);

class Printer;
// The printout itself, ended; throws PrintError. An entry too wide for its
// line gives up the end of its name, never its town, record number or phone
// number; where its name is given in `names`, the name ends where its
// surname and given name end, whatever they hold (either may hold " - "),
// and keeps at least the given name's initial, the surname giving up its
// end instead. Without it, the name ends at the first " - ".
void composeArchiveList(Printer &printer, const QStringList &entries, const QDateTime &now,
                        const QList<EntryName> &names = {});

} // namespace zp
