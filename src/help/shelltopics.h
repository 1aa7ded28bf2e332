#pragma once
// The shell's help topics: the main window's, the program's overview,
// which quotes the password of the first access, and the one of the login
// and password change windows.
#include "toolkit/helptopics.h"

namespace zp {

HelpTopic mainWindowHelpTopic();
// The same for a build that holds the law's wording or not.
HelpTopic mainWindowHelpTopicFor(bool withWording);

QString passwordHelpTitle();
QStringList passwordHelpParagraphs();
HelpTopic passwordHelpTopic();

} // namespace zp
