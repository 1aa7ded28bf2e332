#pragma once
// Shows a tool's help topic in the help window.
#include "help/tooltopics.h"

namespace zp {

void showHelpTopic(const HelpTopic &topic);

} // namespace zp
