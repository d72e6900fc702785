#include "module/ModuleState.h"

namespace vorlik {

namespace {
// A namespace-scope object, so that it is built when the module is mapped, before the DLL
// entry routine stores the instance and before the first message.
ModuleState g_moduleState;
}  // namespace

void ModuleState::joinResourceSearch() {
    if (!AfxInitExtensionModule(extensionModule, instance)) {
        return;
    }
    extensionModule.hResource = resourceHandle();
    resourceSearchEntry = std::make_unique<CDynLinkLibrary>(extensionModule, FALSE);
}

void ModuleState::releaseResourceLibrary() {
    resourceSearchEntry.reset();
    extensionModule.hResource = nullptr;
    resourceLibrary.reset();
}

ModuleState& moduleState() {
    return g_moduleState;
}

}  // namespace vorlik
