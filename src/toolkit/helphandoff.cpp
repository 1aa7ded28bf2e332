/*
 * Fetches the help window from the registry by name, replaces its topic and then shows it modal;
 * without a HelpWindow there, nothing happens.
 */
#include "toolkit/helphandoff.h"

#include "toolkit/helptopics.h"
#include "toolkit/helpwindow.h"
#include "toolkit/modal.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {

void showHelp(const QString &title, const QStringList &paragraphs)
{
    auto *help = qobject_cast<HelpWindow *>(WindowRegistry::instance(windowname::help()));
    if (!help)
        return;
    help->setTopic(title, joinHelpParagraphs(paragraphs));
    showModal(help);
}

} // namespace zp
