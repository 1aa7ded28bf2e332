#pragma once
// What an edit of a text box may bring in: the judge the box guards ask
// before an edit stands (onelinebox.h), apart from any widget. Only what an
// edit brings in is entered, and the rest of the box stays as it was,
// character for character (a soft hyphen of an opened record stays). A
// province's sigla is judged here too, by its own rule (siglaEdit).
#include "platform/entryrule.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace zp {

// What a box is: where its text goes, how it is cut, and whether it holds
// a province's sigla.
struct BoxRule {
    BoxKind kind;
    bool multiLine;
    int limit;         // 0: none
    bool lineBreakTwo; // a line break counts two towards the limit
    QStringList sigle; // a province's sigla, one of these, taken whole or refused; none: any text
};

// The box's selection before an edit: where it starts and how long it is.
struct Selection {
    qsizetype start = -1;
    qsizetype length = 0;
    // The selection is the tail of a province the box completed the typed
    // letters to: the box's offer, not the user's text.
    bool completion = false;
};

// What becomes of an edit.
enum class EditVerdict {
    Taken,         // as `kept`
    Cut,           // as `kept`, cut to the box's limit
    Dropped,       // one key more than a full box takes: `kept` is the box without it, unsaid
    Uncarried,     // `what`: characters the box cannot carry (`refusedBy`), as they were given
    TooLong,       // a paste longer than the sigla the box holds
    NotLetter,     // `what`: a key typed into a sigla that is no letter
    NoSiglaBegins, // `what`: the letters typed, a key at a time, with which no sigla begins
    NoSigla,       // `what`: what the box would hold, which is no sigla
};

// What the guard makes of an edit that turned `before` into `now`.
struct GuardedEdit {
    QString kept;    // the box's text after the guard
    qsizetype caret; // where the caret goes in it
    EditVerdict verdict = EditVerdict::Taken;
    QString what;
    BoxKind refusedBy = BoxKind::Stored;

    // Whether the box keeps its text before the edit.
    bool refused() const { return verdict != EditVerdict::Taken && verdict != EditVerdict::Cut; }
};

// The edit that turned `before` into `now`, the caret at `caret`. `typed`:
// the text of the key being pressed in the box, if any; `selected`: what
// the edit found selected. A paste over a completion of a sigla replaces
// the completion as a key does: the letters typed before it stay where the
// sigla has room for them ("R" and a pasted "M" make "RM"), else the paste
// stands alone ("R" and a pasted "RM" make "RM").
GuardedEdit guardEdit(const QString &before, const QString &now, qsizetype caret, const BoxRule &rule,
                      const QString &typed = QString(), Selection selected = {});

// A province's sigla: two letters.
inline constexpr int kSiglaLength = 2;

// Whether `text` is one of `sigle`.
bool isSigla(const QString &text, const QStringList &sigle);

// A sigla box's edit, judged by the whole text it leaves, `edited`, with a
// key's character at `at`: the box holds a sigla, its blanks around
// trimmed, or nothing, or a key typed a letter with which a sigla begins;
// a key that is no letter, a blank too, is refused saying so. `sigle`: those
// the box takes.
GuardedEdit siglaEdit(GuardedEdit e, const QString &edited, qsizetype at, bool key, const QStringList &sigle);

// The length of the common head and tail of `before` and `after`, the tail
// not reaching into the head: what an edit left as it was.
std::pair<qsizetype, qsizetype> unchangedEnds(const QString &before, const QString &after);
// `text` cut to `n` units without splitting a character in two.
QString headOf(const QString &text, qsizetype n);
// `t` cut to what fits in `room` units; with `lineBreakTwo` a line break
// takes two.
QString fitted(const QString &t, qsizetype room, bool lineBreakTwo);

} // namespace zp
