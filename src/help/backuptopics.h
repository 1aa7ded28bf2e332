#pragma once
// The backup wizard's help topic (its start page shows it).
#include "toolkit/helptopics.h"

namespace zp {

HelpTopic backupHelpTopic();

} // namespace zp
