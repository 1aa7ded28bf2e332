#pragma once
// The help topic every declaration type shows unless it has its own.
#include "toolkit/helptopics.h"

namespace zp {

HelpTopic declarationHelpTopic();

} // namespace zp
