#pragma once
// The law reader's help topic.
#include "toolkit/helptopics.h"

namespace zp {

HelpTopic lawHelpTopic();

} // namespace zp
