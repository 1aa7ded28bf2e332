#pragma once
// The law reader's help topic, and what the build holds of the law: the
// wording of its articles is built in only from a statute file (see the
// README); without one, the help speaks of the list and the titles alone.
#include "toolkit/helptopics.h"

namespace zp {

// Whether this build was given the statute file and holds the wording.
bool statuteBuiltIn();

// The topic for a build that holds the wording or not.
HelpTopic lawHelpTopicFor(bool withWording);
// The topic for this build.
HelpTopic lawHelpTopic();

} // namespace zp
