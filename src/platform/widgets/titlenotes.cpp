#include "platform/widgets/titlenotes.h"

#include <QList>
#include <QPair>
#include <QWidget>

#include <algorithm>

namespace zp {

namespace {

const char *const kName = "zpTitleNotes";

// The window's own title and the notes after it, in the order they came.
class TitleNotes : public QObject
{
public:
    explicit TitleNotes(QWidget *window)
        : QObject(window)
    {
        setObjectName(QLatin1String(kName));
    }

    void show(QWidget *window) const
    {
        QString title = ownTitle;
        for (const auto &[owner, note] : notes)
            title += QStringLiteral(" - ") + note;
        window->setWindowTitle(title);
    }

    QString ownTitle;
    QList<QPair<const QObject *, QString>> notes;
};

TitleNotes *notesOf(const QWidget *window)
{
    // Only this file names a child so.
    return static_cast<TitleNotes *>(window->findChild<QObject *>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
}

} // namespace

void setTitleNote(QWidget *window, const QObject *owner, const QString &note)
{
    if (!window)
        return;
    if (note.isEmpty()) {
        clearTitleNote(window, owner);
        return;
    }
    TitleNotes *notes = notesOf(window);
    if (!notes)
        notes = new TitleNotes(window);
    // With no note standing, the title is the window's own, whatever it set since.
    if (notes->notes.isEmpty())
        notes->ownTitle = window->windowTitle();
    auto it =
        std::find_if(notes->notes.begin(), notes->notes.end(), [owner](const auto &n) { return n.first == owner; });
    if (it != notes->notes.end())
        it->second = note;
    else
        notes->notes.append({owner, note});
    notes->show(window);
}

void clearTitleNote(QWidget *window, const QObject *owner)
{
    TitleNotes *notes = window ? notesOf(window) : nullptr;
    if (!notes || notes->notes.isEmpty())
        return;
    if (notes->notes.removeIf([owner](const auto &n) { return n.first == owner; }) > 0)
        notes->show(window);
    // Kept, empty: a note may go while the window hides its children.
}

} // namespace zp
