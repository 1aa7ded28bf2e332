/*
 * Fills the registry's help window before showing it modally; when the registry yields no
 * HelpWindow under that name, the call does nothing.
 */
#include "app/helphandoff.h"

#include "app/helptopics.h"
#include "app/helpwindow.h"
#include "app/modal.h"
#include "app/registry.h"
#include "app/windownames.h"

namespace zp {

void showHelp(const QString &title, const QStringList &paragraphs)
{
    auto *help = qobject_cast<HelpWindow *>(WindowRegistry::instance(windowname::kHelp));
    if (!help)
        return;
    help->setTopic(title, joinHelpParagraphs(paragraphs));
    showModal(help);
}

} // namespace zp
