#pragma once
// The main window's help topic: the program's overview, which quotes the
// password of the first access.
#include "toolkit/helptopics.h"

namespace zp {

HelpTopic mainWindowHelpTopic();

} // namespace zp
