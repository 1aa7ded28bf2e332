#include "archive/archivelistbox.h"

#include "platform/printer.h"
#include "platform/services.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace zp {

void buildArchiveList(QListWidget *list, ListKind kind)
{
    QStringList entries = readListEntries(kind);
    // The list box keeps its entries sorted without regard to case.
    sortListEntries(entries);
    // One line each: with uniform rows the box lays out many thousand
    // entries at once instead of measuring them one by one.
    list->setUniformItemSizes(true);
    list->clear();
    list->addItems(entries);
}

int firstEntryStartingWith(const QListWidget *list, const QString &text)
{
    if (text.isEmpty())
        return -1;
    // The entries stand in the order of sortListEntries, that is of
    // QString::compare without regard to case; the entries that begin with
    // `text` by the same compare follow one another there, and the first of
    // them is the first entry not before `text`.
    int lo = 0;
    int hi = list->count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (QString::compare(list->item(mid)->text(), text, Qt::CaseInsensitive) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < list->count() && list->item(lo)->text().startsWith(text, Qt::CaseInsensitive) ? lo : -1;
}

void surnameTypeAhead(QLineEdit *search, QListWidget *list, QLabel *hint)
{
    const int found = firstEntryStartingWith(list, search->text());
    if (found >= 0) {
        list->setCurrentRow(found);
        list->scrollToItem(list->item(found));
        if (hint)
            hint->show();
    } else {
        list->clearSelection();
        list->setCurrentRow(-1);
        if (hint)
            hint->hide();
    }
}

QStringList listTexts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void composeArchiveList(Printer &p, const QStringList &entries, const QDateTime &now)
{
    const QString rule = QStringLiteral("    ") + QString(30, QLatin1Char('_'));
    p.setPortrait();
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(18);
    p.print(QStringLiteral("    Zelvano Pro - Elenco schede"));
    p.print(rule);
    p.print(QStringLiteral("   "));
    p.setFontSize(14);
    for (const QString &e : entries)
        p.print(QStringLiteral("    ") + e);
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

void printArchiveList(const QStringList &entries, const QString &confirmTitle)
{
    if (entries.isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Stampa non applicabile"), QStringLiteral("La lista non contiene alcun record."));
        return;
    }
    if (services().message(confirmTitle, QStringLiteral("Premere OK per dare inizio alla stampa."), MsgIcon::None,
                           MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    try {
        Printer printer;
        composeArchiveList(printer, entries, services().now());
    } catch (const PrintError &) {
        services().beep();
        exclamation(QStringLiteral("Zelvano Pro - Operazione non eseguibile"),
                    QStringLiteral("Si è verificato un errore durante l'operazione di stampa.\r\n\r\n"
                                   "Accertarsi che la stampante sia configurata correttamente."));
    }
}

void printArchiveList(const QListWidget *list, const QString &confirmTitle)
{
    printArchiveList(listTexts(list), confirmTitle);
}

} // namespace zp
