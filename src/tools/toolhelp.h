#pragma once
// Shows a tool's help topic in the help window.
#include "tools/helptopics.h"

namespace zp {

void showHelpTopic(const HelpTopic &topic);

} // namespace zp
