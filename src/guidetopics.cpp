#include "guidetopics.h"

#include "archive/helptopics.h"
#include "backup/helptopics.h"
#include "declarations/window/helptopics.h"
#include "law/helptopics.h"
#include "shell/helptopics.h"
#include "toolkit/helptopics.h"
#include "tools/helptopics.h"

namespace zp {

void registerGuideTopics()
{
    // Every declaration window shows the same topic: the guide prints it once.
    for (HelpTopicMaker make :
         {mainWindowHelpTopic, passwordHelpTopic, declarationHelpTopic, archiveHelpTopic, taxCodeHelpTopic,
          vatHelpTopic, cardHelpTopic, euroHelpTopic, ageHelpTopic, backupHelpTopic, lawHelpTopic})
        registerHelpTopic(make);
}

} // namespace zp
