#pragma once
namespace zp {
// Registers the toolkit's own window: the help window every module's help opens.
void registerToolkitModule();
}
