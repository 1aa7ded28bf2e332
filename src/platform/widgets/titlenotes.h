#pragma once
// A window's title may carry notes after its own text: a wait for the
// desktop, a count of letters left out. Each note is its owner's, so two
// notes come and go apart, and the window's own title comes back whole once
// none is left.
#include <QString>

class QObject;
class QWidget;

namespace zp {

// Puts or replaces `owner`'s note after `window`'s own title; an empty note
// takes it away.
void setTitleNote(QWidget *window, const QObject *owner, const QString &note);
void clearTitleNote(QWidget *window, const QObject *owner);

} // namespace zp
