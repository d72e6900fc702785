#pragma once
#include "host/KxRxEntryPoint.h"

namespace vorlik {

// The host's load message: loads the resource library and registers the module with the UI
// framework and the host. kRetError, with nothing changed, when the module is loaded already
// or its resource library cannot be loaded; kRetError, with everything it registered
// withdrawn again, when the host refuses the service name or the command, or a call throws.
KxRx::AppRetCode loadModule(void* application);

// The host's unload message: withdraws what the load registered, and only that, and frees the
// resource library. kRetError, the module still loaded, while any of it cannot be withdrawn.
KxRx::AppRetCode unloadModule();

}  // namespace vorlik
