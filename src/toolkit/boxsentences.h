#pragma once
// Every sentence a text box says of an edit: refused, cut, no sigla, not
// made. Each is said at once: a box says one once the event at hand is over
// (later), never inside the edit being judged (a box on screen could be
// asked about its text again while the message waits for its answer).
#include "platform/entryrule.h"

#include <functional>

class QObject;
class QString;

namespace zp {

// Runs `say` once the event at hand is over, and not at all where `context`
// is gone by then.
void later(QObject *context, std::function<void()> say);

// Says `text` under `title`.
void sayNow(const QString &title, const QString &text);

// Says that the characters `bad` cannot be carried by a box of `kind` and
// the box keeps its earlier text; with `hidden` (a password) it does not
// name them.
void tellRefused(const QString &bad, BoxKind kind, bool hidden = false);
// Says that a text was cut to the `limit` characters of its box; with
// `lineBreakTwo` a line break counts as two.
void tellCut(int limit, bool lineBreakTwo = false);
// Says that an edit the guard mended could not be made, for the box had
// changed before it could be.
void tellUnmade();

// Says that a paste was longer than the sigla of `length` letters its box
// holds, and was not taken, and that the box holds `kept`.
void tellTooLong(int length, const QString &kept);
// Says that `text` is no province's sigla and was not taken, and that the
// box holds `kept`.
void tellNoSigla(const QString &text, const QString &kept);
// Says that no province's sigla begins with the letters `text` typed, and
// that the box holds `kept`.
void tellNoSiglaBegins(const QString &text, const QString &kept);
// Says that the key `key` typed into a sigla is no letter, and that the box
// holds `kept`.
void tellNotLetter(const QString &key, const QString &kept);
// Says that a box holds `text`, the user's, which is no province's
// sigla: left so, it keeps it until corrected; with `action`, the action
// asked waits until it is corrected or emptied.
void sayHeldNoSigla(const QString &text, bool action);

} // namespace zp
