#include "archive/archivelistbox.h"

#include "archive/journalnotice.h"
#include "platform/paragraph.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/fonts.h"
#include "toolkit/liststep.h"
#include "toolkit/messagetexts.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace zp {

class ArchiveEntryModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // The texts are made only for the rows the box asks for: with uniform
    // rows, those it shows.
    ListEntries entries;

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(entries.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= entries.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return entries.at(index.row());
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }
    void reset(ListEntries e)
    {
        beginResetModel();
        entries = std::move(e);
        endResetModel();
    }
};

ArchiveListBox::ArchiveListBox(QWidget *parent)
    : QListView(parent)
    , model_(new ArchiveEntryModel(this))
{
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    stepFromNothingSelected(this);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line each: with uniform rows the box lays out many thousand
    // entries at once instead of measuring them one by one.
    setUniformItemSizes(true);
}

void ArchiveListBox::setEntries(ListEntries entries, std::optional<FileProblem> unread)
{
    unread_ = std::move(unread);
    model_->reset(std::move(entries));
}

QStringList ArchiveListBox::entries() const
{
    return model_->entries.toList();
}

QList<EntryName> ArchiveListBox::names() const
{
    return model_->entries.names();
}

QString ArchiveListBox::entry(int row) const
{
    return row >= 0 && row < count() ? model_->entries.at(row) : QString();
}

int ArchiveListBox::count() const
{
    return int(model_->entries.size());
}

QString ArchiveListBox::selectedText() const
{
    const QModelIndexList sel = selectionModel()->selectedIndexes();
    return sel.isEmpty() ? QString() : entry(sel.first().row());
}

int ArchiveListBox::selectedRecord() const
{
    const QModelIndexList sel = selectionModel()->selectedIndexes();
    return sel.isEmpty() ? 0 : model_->entries.recordOf(sel.first().row());
}

void ArchiveListBox::setCurrentRow(int row)
{
    setCurrentIndex(row >= 0 && row < count() ? model_->index(row) : QModelIndex());
}

void ArchiveListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    emit entrySelectionChanged();
}

void buildArchiveList(ArchiveListBox *list, ListKind kind)
{
    // The list box keeps its entries sorted without regard to case.
    std::optional<FileProblem> unread;
    ArchiveNotices told;
    ListEntries entries = readSortedListEntries(kind, &unread, &told);
    list->setEntries(std::move(entries), unread);
    tellArchiveNotices(told);
    if (unread)
        tellArchiveUnread(*unread);
}

namespace {

// The first entry not before `text` as searches compare (comparedText: no
// regard to case, every space separator a blank, ’ as '), if it begins with
// `text`; -1 otherwise. The list is sorted the same way; an entry out of
// that order is still found by going through the list.
template <typename At>
int firstStartingWith(int count, const At &at, const QString &typed)
{
    if (typed.isEmpty())
        return -1;
    const QString text = comparedText(typed);
    const auto key = [&at](int i) { return comparedText(at(i)); };
    int low = 0;
    for (int n = count; n > 0;) {
        const int half = n / 2;
        if (QString::compare(key(low + half), text) < 0) {
            low += half + 1;
            n -= half + 1;
        } else {
            n = half;
        }
    }
    if (low < count && key(low).startsWith(text))
        return low;
    for (int i = 0; i < count; ++i)
        if (key(i).startsWith(text))
            return i;
    return -1;
}

} // namespace

int firstEntryStartingWith(const ArchiveListBox *list, const QString &text)
{
    return firstStartingWith(
        list->count(), [list](int i) { return list->entry(i); }, text);
}

void surnameTypeAhead(QLineEdit *search, ArchiveListBox *list, QLabel *hint)
{
    const int found = firstEntryStartingWith(list, search->text());
    if (found >= 0) {
        list->setCurrentRow(found);
        list->scrollTo(list->model()->index(found, 0));
        if (hint)
            hint->show();
    } else {
        list->clearSelection();
        list->setCurrentRow(-1);
        if (hint)
            hint->hide();
    }
}

QStringList listTexts(const ArchiveListBox *list)
{
    return list->entries();
}

namespace {

// The name's start a printed list line keeps before what follows the name
// gives way in its turn: the name is what the line is read by.
constexpr qsizetype kNameKept = 10;

// An entry as a line of the printed list, within `width`: a line too wide
// gives up the end of the name, marked with "…", before what follows it:
// the town and the record's number, or the phone number. The name ends
// where `made` says, whatever its surname and given name hold, and then
// the given name gives way, all of it, before the surname gives up its
// end; without it, at the first " - ". A line that gives way keeps a mark
// of what it gave. Where even the name's first characters leave the town
// no room, the town gives up its end instead; the record's number, which
// finds the record again, is never cut.
QString entryLine(const Printer &p, const QString &entry, double width, const std::optional<EntryName> &made)
{
    constexpr qsizetype kIndent = 4;
    static const QString kAfterName = QStringLiteral(" - ");
    static const QString kMark(QChar(0x2026));
    const QString line = QString(kIndent, QLatin1Char(' ')) + entry;
    if (p.textWidth(line) <= width)
        return line;
    const qsizetype numberAt = recordNumberAt(line);
    const QString number = numberAt < 0 ? QString() : line.sliced(numberAt);
    const auto withNumber = [&](const QString &head) {
        return elidedToWidth(p, head, width - p.textWidth(number)) + number;
    };
    const qsizetype surname = made ? made->surname : 0;
    const qsizetype madeEnd = made ? std::min(kIndent + made->end(), line.size()) : 0;
    const bool known = made && QStringView(line).sliced(madeEnd).startsWith(kAfterName);
    const qsizetype nameEnd = known ? madeEnd : line.indexOf(kAfterName, kIndent + surname);
    if (nameEnd < 0 || (numberAt >= 0 && nameEnd > numberAt))
        return numberAt < 0 ? elidedToWidth(p, line, width) : withNumber(line.left(numberAt));
    const QString rest = line.sliced(nameEnd);
    const double room = width - p.textWidth(rest);
    QString name = elidedToWidth(p, line.left(nameEnd), room);
    const qsizetype given = kIndent + surname + 1; // where the given name begins
    if (surname > 0 && given < nameEnd && name.size() - 1 <= given) {
        const QString wholeSurname = cutMarked(line.left(given - 1));
        if (p.textWidth(wholeSurname) <= room)
            name = wholeSurname;
    }
    const qsizetype least = std::min(nameEnd, kIndent + kNameKept);
    if (name.size() - 1 >= least || numberAt < 0) {
        // Only a tail wider than the line itself is cut in its turn.
        return elidedToWidth(p, name + rest, width);
    }
    // The town gives up its end behind the name's first characters.
    const QString leastName = least == nameEnd ? line.left(nameEnd) : cutMarked(line.left(least));
    const QString town = line.sliced(nameEnd, numberAt - nameEnd);
    const double townRoom = width - p.textWidth(leastName + number);
    if (p.textWidth(kAfterName + kMark) <= townRoom)
        return leastName + elidedToWidth(p, town, townRoom) + number;
    return withNumber(line.left(numberAt));
}

} // namespace

void composeArchiveList(Printer &p, const QStringList &entries, const QDateTime &now, const QList<EntryName> &names)
{
    const QString rule = QStringLiteral("    ") + QString(30, QLatin1Char('_'));
    p.setFontName(faceName(Face::TimesNewRoman));
    p.setFontSize(18);
    p.print(QStringLiteral("    Zelvano Pro - Elenco schede"));
    p.print(rule);
    p.print(QStringLiteral("   "));
    p.setFontSize(14);
    for (qsizetype i = 0; i < entries.size(); ++i)
        p.print(entryLine(p, entries.at(i), p.scaleWidth(),
                          i < names.size() ? std::optional<EntryName>(names.at(i)) : std::nullopt));
    p.setFontSize(18);
    p.print(rule);
    p.print(QStringLiteral("   "));
    p.setFontSize(12);
    p.print(QStringLiteral("     Totale schede: ") + QString::number(entries.size()));
    p.setFontSize(18);
    p.print(rule);
    p.setFontSize(10);
    p.print(QStringLiteral("      Elenco stampato in data ") + now.date().toString(QStringLiteral("dd/MM/yyyy"))
            + QStringLiteral(" alle ore ") + now.time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('.'));
    p.endDoc();
}

QString archiveListJobTitle(ListKind kind)
{
    const QString list = QStringLiteral("Elenco schede");
    switch (kind) {
    case ListKind::Default:
        break;
    case ListKind::Home:
        return list + QStringLiteral(" - Telefono casa");
    case ListKind::Office:
        return list + QStringLiteral(" - Telefono ufficio");
    case ListKind::Fax:
        return list + QStringLiteral(" - Fax");
    case ListKind::Mobile:
        return list + QStringLiteral(" - Cellulare");
    }
    return list;
}

void printArchiveList(const QStringList &entries, const QString &confirmTitle, ListKind kind,
                      const QList<EntryName> &names)
{
    if (entries.isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Stampa non applicabile"),
             QStringLiteral("La lista non contiene alcun record."));
        return;
    }
    if (services().message(confirmTitle, QStringLiteral("Premere OK per dare inizio alla stampa."), MsgIcon::None,
                           MsgButtons::OkCancel)
        != MsgAnswer::Ok)
        return;
    try {
        Printer printer(archiveListJobTitle(kind));
        composeArchiveList(printer, entries, services().now(), names);
    } catch (const PrintError &e) {
        reportPrintFailure(e);
    }
}

void printArchiveList(const ArchiveListBox *list, const QString &confirmTitle, ListKind kind)
{
    if (list->unread())
        return tellArchiveUnread(*list->unread());
    printArchiveList(listTexts(list), confirmTitle, kind, list->names());
}

} // namespace zp
