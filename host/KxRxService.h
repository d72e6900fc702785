#pragma once
#include "host/KxRxObject.h"

// A named service registered by an application module. The registry's "ServiceDictionary"
// holds it under its name.
class KXCORE_API KxRxService : public KxRxObject {
public:
    static KxRxClass* desc();
    KxRxClass* isA() const override;
};

// Registers a service under the name and returns it (the registry keeps it), or null
// when the name is empty or already taken.
KXCORE_API KxRxService* kxrxRegisterService(const wchar_t* serviceName);
// The application value that came with the module's load message identifies the module.
KXCORE_API Kx::ErrorStatus kxrxRegisterAppMDIAware(void* appId);
KXCORE_API bool kxrxLockApplication(void* appId);
KXCORE_API bool kxrxUnlockApplication(void* appId);
