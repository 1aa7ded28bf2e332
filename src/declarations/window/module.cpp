#include "declarations/window/module.h"

#include "declarations/window/declarationtype.h"
#include "toolkit/helptopics.h"

namespace zp {

// Every declaration window shows the same topic; the guide prints it once.
void registerDeclarationWindowModule()
{
    registerHelpTopic(declarationHelpTopic);
}

} // namespace zp
