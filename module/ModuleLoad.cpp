#include <string>
#include "framework/DynLinkLibrary.h"
#include "framework/ExtensionModule.h"
#include "framework/StringResource.h"
#include "host/KxEdCommandStack.h"
#include "host/KxEditor.h"
#include "host/KxRxService.h"
#include "module/DwgPropsCommand.h"
#include "module/HostNames.h"
#include "module/ModuleLifecycle.h"
#include "module/ModuleState.h"
#include "module/ResourceLibrary.h"
#include "module/TypedLookup.h"
#include "resources/resource.h"

namespace vorlik {

namespace {

// Makes the resource library the source of the module's UI resources: strings and dialogs
// looked up without naming a source then find it too. When the framework refuses the
// module, its resources stay out of the search and the load goes on.
void joinResourceSearch(ModuleState& state) {
    if (!AfxInitExtensionModule(state.extensionModule, state.instance)) {
        return;
    }
    state.extensionModule.hResource = state.resourceHandle();
    state.resourceSearchEntry = std::make_unique<CDynLinkLibrary>(state.extensionModule, FALSE);
}

void addCommand() {
    // A missing string gives the empty text, and the command is registered without a local
    // name. The stack copies the names, so the text need not outlive the call.
    const std::wstring localName = AfxLoadString(IDS_DWGPROPS_LOCAL_NAME);
    if (KxEdCommandStack* commands = typedLookup<KxEdCommandStack>(kCommandStackKey)) {
        commands->addCommand(kCommandGroup, kCommandGlobalName, localName.c_str(), 0, DwgPropsCommand, nullptr, -1,
                             nullptr, nullptr);
    }
}

}  // namespace

KxRx::AppRetCode loadModule(void* application) {
    ModuleState& state = moduleState();
    if (state.resourceLibrary) {
        return KxRx::kRetError;
    }
    state.resourceLibrary = loadResourceLibrary(state.instance);
    if (!state.resourceLibrary) {
        return KxRx::kRetError;
    }
    state.application = application;
    // The host may unload the module from now on, until another module depends on it.
    kxrxUnlockApplication(state.application);

    joinResourceSearch(state);
    kxrxRegisterService(kServiceName);
    addCommand();

    kxrxRegisterAppMDIAware(state.application);
    if (KxEditor* editor = typedLookup<KxEditor>(kEditorKey)) {
        editor->addReactor(&state.saveHook);
    }
    return KxRx::kRetOK;
}

}  // namespace vorlik
