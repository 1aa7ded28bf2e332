#pragma once
// The archive list routines on a window's list box `List1`, search box
// `Text1` and hint label `lblClick`: written once for the record list
// window and the record-import dialog.
#include "archive/model/archivelist.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;

namespace zp {

// Fills `list` with the entries of `kind` read from the archive, sorted
// without regard to case. Reports nothing: an unreadable archive gives what
// could be read.
void buildArchiveList(QListWidget *list, ListKind kind = ListKind::Default);

// The first entry, from the top, that begins with `text` (case ignored);
// -1 for an empty text or when none does. The list must be one that
// buildArchiveList filled.
int firstEntryStartingWith(const QListWidget *list, const QString &text);

// Selects the first entry, from the top, that begins with the search text
// (case ignored) and shows the hint; an empty text or no such entry clears
// the selection and hides the hint.
void surnameTypeAhead(QLineEdit *search, QListWidget *list, QLabel *hint);

// The texts of every entry, in list order.
QStringList listTexts(const QListWidget *list);

// Prints the list (title, entries, total, date and time) on the default
// printer after a confirmation titled `confirmTitle`. An empty list gives a
// notice; a printer failure gives the failure message.
void printArchiveList(const QStringList &entries, const QString &confirmTitle);
void printArchiveList(const QListWidget *list, const QString &confirmTitle);

class Printer;
// The printout itself, ended; throws PrintError.
void composeArchiveList(Printer &printer, const QStringList &entries, const QDateTime &now);

} // namespace zp
