/*
 * Hands a topic's title and paragraphs to the toolkit's showHelp().
 */
#include "tools/toolhelp.h"

#include "toolkit/helphandoff.h"

namespace zp {

void showHelpTopic(const HelpTopic &topic)
{
    showHelp(topic.title, topic.paragraphs);
}

} // namespace zp
