// Services registered by application modules, held in the registry's service dictionary.
#include "korvex/core/Services.h"

#include "korvex/core/SysRegistry.h"

namespace korvex {

KxRxService* registerService(const std::wstring& name) {
    Dictionary& services = *systemObjects().services;
    if (name.empty() || services.has(name.c_str())) {
        return nullptr;
    }
    auto* service = new KxRxService;
    services.atPut(name.c_str(), service);
    return service;
}

}  // namespace korvex
