#pragma once
// Registers this module's windows with the window registry at start-up.
namespace zp {
void registerCatalogueModule();
}
