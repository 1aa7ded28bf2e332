#pragma once
// The topics of the user guide: every module's help topic, in the guide's
// order. The program and the guide tool register them through this one list.
namespace zp {
void registerGuideTopics();
}
