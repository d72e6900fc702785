#pragma once
#include "host/KxExport.h"
#include "host/KxStatus.h"

// What the host knows of each loaded application module, by the application value it gave
// the module with its load message. A module starts locked (the host may not unload it)
// until it unlocks itself.
namespace korvex::applications {

// The host loaded a module with this application value.
KXCORE_API void loaded(void* appId);
// The module was unloaded: the host forgets it.
KXCORE_API void unloaded(void* appId);
KXCORE_API bool isLocked(void* appId);
KXCORE_API bool isMdiAware(void* appId);

// The module declares that it works with several drawings open; eInvalidInput for an
// application value the host does not know.
Kx::ErrorStatus declareMdiAware(void* appId);
// Locks or unlocks the module; false for an application value the host does not know.
bool setLocked(void* appId, bool locked);

}  // namespace korvex::applications
