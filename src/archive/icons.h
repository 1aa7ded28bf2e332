#pragma once
// The archive's own small pictures, drawn at run time.
#include <QPixmap>
#include <QString>

namespace zp {

// Kinds: "new", "save", "print", "find", "binEmpty", "binFull", "first",
// "prev", "next", "last", "phone", "office", "fax", "mobile", "web", "mail",
// "check", "age", "folder", "run", "help", "exit", "close", "closePressed",
// "people", "facts", "contacts", "documents", "logo".
QPixmap archiveIcon(const QString &kind, int w, int h = -1);

} // namespace zp
