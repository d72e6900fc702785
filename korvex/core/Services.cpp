// Services registered by application modules, held in the registry's service dictionary.
#include "host/KxRxService.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/SeamState.h"
#include "korvex/core/SysRegistry.h"

KxRxService* kxrxRegisterService(const wchar_t* serviceName) {
    // A null name becomes an empty one, which is refused below.
    const std::wstring name = serviceName != nullptr ? serviceName : L"";
    korvex::journal::record(L"kxrxRegisterService", {name});
    korvex::Dictionary& services = *korvex::systemObjects().services;
    // The seam is asked first, so it is consulted even for an empty or taken name. A taken name
    // yields null and leaves the service registered earlier in place.
    if (korvex::refuses(korvex::seams::Call::registerService) || name.empty() || services.has(name.c_str())) {
        return nullptr;
    }
    auto* service = new KxRxService;
    services.atPut(name.c_str(), service);
    return service;
}
