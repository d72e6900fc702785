#pragma once
#include "host/KxRxEntryPoint.h"

namespace vorlik {

// The host's load message: loads the resource library and registers the module with the UI
// framework and the host. kRetError, with nothing changed, when the module is loaded already
// or its resource library cannot be loaded.
KxRx::AppRetCode loadModule(void* application);

// The host's unload message: withdraws every registration that a load made, whatever the
// load achieved, and frees the resource library.
KxRx::AppRetCode unloadModule();

}  // namespace vorlik
