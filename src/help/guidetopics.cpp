#include "help/guidetopics.h"

#include "help/archivetopics.h"
#include "help/backuptopics.h"
#include "help/declarationtopics.h"
#include "help/lawtopics.h"
#include "help/shelltopics.h"
#include "help/tooltopics.h"
#include "toolkit/helptopics.h"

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
