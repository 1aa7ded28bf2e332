#pragma once
// Every sentence a text box says of an edit: refused, cut, no sigla, not
// made. Each is said once the event at hand is over, never inside the edit
// being judged (a box on screen could be asked about its text again while
// the message waits for its answer), and not at all when `context` is gone
// by then.
#include "platform/entryrule.h"

class QObject;
class QString;

namespace zp {

// Says `text` under `title`.
void sayLater(QObject *context, const QString &title, const QString &text);

// Says that the characters `bad` cannot be carried by a box of `kind` and
// the box keeps its earlier text; with `hidden` (a password) it does not
// name them.
void tellRefused(QObject *context, const QString &bad, BoxKind kind, bool hidden = false);
// Says that a text was cut to the `limit` characters of its box; with
// `lineBreakTwo` a line break counts as two.
void tellCut(QObject *context, int limit, bool lineBreakTwo = false);
// Says that an edit the guard mended could not be made, for the box had
// changed before it could be.
void tellUnmade(QObject *context);

// Says that a paste was longer than the sigla of `length` letters its box
// holds, and was not taken.
void tellTooLong(QObject *context, int length);
// Says that `text` is no province's sigla and was not taken, and that the
// box holds `kept`.
void tellNoSigla(QObject *context, const QString &text, const QString &kept);
// Says that no province's sigla begins with the letters `text` typed, and
// that the box holds `kept`.
void tellNoSiglaBegins(QObject *context, const QString &text, const QString &kept);
// Says that the key `key` typed into a sigla is no letter, and that the box
// holds `kept`.
void tellNotLetter(QObject *context, const QString &key, const QString &kept);
// Says now that a box holds `text`, the user's, which is no province's
// sigla: left so, it keeps it until corrected; with `action`, the action
// asked waits until it is corrected or emptied.
void sayHeldNoSigla(const QString &text, bool action);

} // namespace zp
