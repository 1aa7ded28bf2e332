#pragma once
// The help topics of the tools: shown by their windows, printed in the guide.
#include "toolkit/helptopics.h"

namespace zp {

HelpTopic taxCodeHelpTopic(); // the calculator and the tax-code check
HelpTopic vatHelpTopic();
HelpTopic cardHelpTopic();
HelpTopic euroHelpTopic();
HelpTopic ageHelpTopic();

} // namespace zp
