#include "module/HostRegistrations.h"
#include "module/ModuleLifecycle.h"
#include "module/ModuleState.h"

namespace vorlik {

KxRx::AppRetCode unloadModule() {
    ModuleState& state = moduleState();
    if (!state.resourceLibrary) {
        // Not loaded: nothing in the host is this module's to remove.
        return KxRx::kRetOK;
    }
    withdraw(state.registered, state.saveHook, findHostObjects());
    if (!state.registered.empty()) {
        // Freed now, the module would leave its reactor or command pointing into a freed library,
        // or its service name taken for good: it stays loaded, and a later unload finishes.
        return KxRx::kRetError;
    }
    state.releaseResourceLibrary();
    return KxRx::kRetOK;
}

}  // namespace vorlik
