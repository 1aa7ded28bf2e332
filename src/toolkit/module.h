#pragma once
// Registers the toolkit's own window: the help window every module's help opens.
namespace zp {
void registerToolkitModule();
}
