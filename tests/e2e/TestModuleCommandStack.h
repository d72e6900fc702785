#pragma once
#include "host/KxEdCommandStack.h"
#include "host/KxRxDictionary.h"

namespace kxtest {

// The host's command stack as the test modules find it: by a typed lookup in the system
// registry at every use, null when the registry holds no command stack.
inline KxEdCommandStack* testModuleCommandStack() {
    KxRxObject* object = kxrxSysRegistry()->at(L"KORX_REGISTERED_COMMANDS");
    return object != nullptr && object->isKindOf(KxEdCommandStack::desc()) ? static_cast<KxEdCommandStack*>(object)
                                                                           : nullptr;
}

}  // namespace kxtest
