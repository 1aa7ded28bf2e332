#pragma once
// The hand-off to the shared help window, for modules that show a help
// topic without knowing the window.
#include <QString>
#include <QStringList>

namespace zp {

// Shows the shared help window modal with a title and paragraphs (joined
// by an empty line).
void showHelp(const QString &title, const QStringList &paragraphs);

} // namespace zp
