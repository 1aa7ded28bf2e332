#pragma once
// Completion of a typed province code from a combo box's sorted list of
// codes. The archive window and the tax-code calculator both use it, each
// with its own list of codes.
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QWidget;

namespace zp {

struct ProvinceCompletion {
    int index;          // the list entry chosen
    QString text;       // the entry as the list holds it
    int selectionStart; // the typed part stays, the completed tail is selected
    int selectionLength;
};

// The first entry of `codes` (in list order) that begins with `typed`, case
// ignored; nothing when none does (the text then stays as typed, caret at
// its end). An empty `typed` matches the first entry.
std::optional<ProvinceCompletion> completeProvince(const QString &typed, const QStringList &codes);

// Runs the completion on `box` whenever a letter key (A to Z, whatever the
// Shift, Ctrl or Alt state then) is released in it after its press typed a
// letter into the box: a key that came to the box as typing, not as a
// standard shortcut (paste, copy, undo, select all...) nor with Ctrl or Alt
// down, nor taken by one of the window's, and whose letter the box took.
// Repaints once, at the end. The completed tail is a step of the box's
// history of its own, noted as the box's offer (noteCompletion): the box's
// guard takes it back before an edit over it is made, so that a refused
// edit leaves the box holding what was typed, and Ctrl+Z gives back only
// what the user typed: a completion is never kept as if chosen. A refusal
// takes back the completion of every letter key still down: none comes
// back after it, whatever order the keys go up in.
void attachProvinceTypeAhead(QComboBox *box);

// The archive's province key rule: Backspace goes through; Enter moves the
// focus to `enterNext`; a..z are typed as capitals; with two or more
// characters and nothing selected a typed character is refused (the text is
// cut to its first two).
void attachProvinceKeyRule(QComboBox *box, QWidget *enterNext);

} // namespace zp
