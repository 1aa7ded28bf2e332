#pragma once
// The help topic of the login and password change windows.
#include "toolkit/helptopics.h"

namespace zp {

QString passwordHelpTitle();
QStringList passwordHelpParagraphs();
HelpTopic passwordHelpTopic();

} // namespace zp
