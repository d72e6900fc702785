#pragma once
#include "host/KxEdCommandStack.h"
#include "host/KxRxDictionary.h"
#include "host/KxRxEntryPoint.h"

namespace kxtest {

// The host's command stack as the test modules find it: by a typed lookup in the system
// registry at every use, null when the registry holds no command stack.
inline KxEdCommandStack* testModuleCommandStack() {
    KxRxObject* object = kxrxSysRegistry()->at(L"KORX_REGISTERED_COMMANDS");
    return object != nullptr && object->isKindOf(KxEdCommandStack::desc()) ? static_cast<KxEdCommandStack*>(object)
                                                                           : nullptr;
}

// The entry point of a test module with one command in a group of its own: added at load,
// the group removed at unload.
inline KxRx::AppRetCode AnswerWithOneCommand(KxRx::AppMsgCode message, const wchar_t* group, const wchar_t* name,
                                             const wchar_t* localName, void (*command)()) {
    KxEdCommandStack* commands = testModuleCommandStack();
    if (commands == nullptr) {
        return KxRx::kRetOK;
    }
    if (message == KxRx::kInitAppMsg) {
        commands->addCommand(group, name, localName, 0, command);
    } else if (message == KxRx::kUnloadAppMsg) {
        commands->removeGroup(group);
    }
    return KxRx::kRetOK;
}

}  // namespace kxtest
