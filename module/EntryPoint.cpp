#include "host/KxRxEntryPoint.h"
#include "host/KxRxService.h"
#include "module/ModuleLifecycle.h"
#include "module/ModuleState.h"

// The host drives the module through this one function, on its main thread. No exception
// may reach the host: one that escapes a load or an unload reports an error.
extern "C" __declspec(dllexport) KxRx::AppRetCode kxrxEntryPoint(KxRx::AppMsgCode message, void* appId) noexcept {
    try {
        switch (message) {
            case KxRx::kInitAppMsg:
                return vorlik::loadModule(appId);
            case KxRx::kUnloadAppMsg:
                return vorlik::unloadModule();
            case KxRx::kDependencyMsg:
                // The value stored at load names this module; the one that comes with the message
                // does not count.
                kxrxLockApplication(vorlik::moduleState().application);
                return KxRx::kRetOK;
            case KxRx::kNoDependencyMsg:
                kxrxUnlockApplication(vorlik::moduleState().application);
                return KxRx::kRetOK;
            default:
                return KxRx::kRetOK;
        }
    } catch (...) {
        return KxRx::kRetError;
    }
}
