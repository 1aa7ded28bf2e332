#pragma once
// The archive's help topic (help button and help menu).
#include "toolkit/helptopics.h"

namespace zp {

HelpTopic archiveHelpTopic();

} // namespace zp
