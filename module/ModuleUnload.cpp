#include "host/KxEdCommandStack.h"
#include "host/KxEditor.h"
#include "module/HostNames.h"
#include "module/ModuleLifecycle.h"
#include "module/ModuleState.h"
#include "module/TypedLookup.h"

namespace vorlik {

KxRx::AppRetCode unloadModule() {
    ModuleState& state = moduleState();
    if (KxEditor* editor = typedLookup<KxEditor>(kEditorKey)) {
        editor->removeReactor(&state.saveHook);
    }
    if (KxEdCommandStack* commands = typedLookup<KxEdCommandStack>(kCommandStackKey)) {
        commands->removeGroup(kCommandGroup);
    }
    if (KxRxDictionary* services = typedLookup<KxRxDictionary>(kServiceDictionaryKey)) {
        delete services->remove(kServiceName);
    }
    // Out of the resource search first: once the library is freed, no lookup may reach it.
    // A later load joins the search afresh, so entries never pile up.
    state.resourceSearchEntry.reset();
    state.extensionModule.hResource = nullptr;
    state.resourceLibrary.reset();
    return KxRx::kRetOK;
}

}  // namespace vorlik
