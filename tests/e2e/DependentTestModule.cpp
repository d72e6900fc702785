// An application module that cannot load without the library it imports from, so that the
// tests decide by where they put that library whether the host may take it.
#include "host/KxRxEntryPoint.h"

extern "C" __declspec(dllimport) int plantedDependencyValue();

extern "C" __declspec(dllexport) KxRx::AppRetCode kxrxEntryPoint(KxRx::AppMsgCode, void*) noexcept {
    return plantedDependencyValue() == 42 ? KxRx::kRetOK : KxRx::kRetError;
}
