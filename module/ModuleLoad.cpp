#include <string>
#include "framework/StringResource.h"
#include "host/KxRxService.h"
#include "module/DwgPropCommand.h"
#include "module/DwgPropsCommand.h"
#include "module/HostNames.h"
#include "module/HostRegistrations.h"
#include "module/ModuleLifecycle.h"
#include "module/ModuleState.h"
#include "module/ResourceLibrary.h"
#include "resources/resource.h"

namespace vorlik {

namespace {

// Registers the service, the command and the reactor through objects, noting each in
// state.registered as it succeeds. False when the host refuses the service name or the
// command: another module holds them (a second copy of this one, say), and a module without
// its own names must not run beside it.
bool registerWithHost(ModuleState& state, const HostObjects& objects) {
    state.registered.service = kxrxRegisterService(kServiceName);
    if (state.registered.service == nullptr) {
        return false;
    }
    if (objects.commands != nullptr) {
        // A missing string gives the empty text, and the command is registered without a local
        // name. The stack copies the names, so the text need not outlive the call.
        const std::wstring localName = AfxLoadString(IDS_DWGPROPS_LOCAL_NAME);
        if (objects.commands->addCommand(kCommandGroup, kCommandGlobalName, localName.c_str(), 0, DwgPropsCommand,
                                         nullptr, -1, nullptr, nullptr) != Kx::eOk) {
            return false;
        }
        state.registered.commandGroup = true;
        // The group is withdrawn as one, so a refusal here undoes the dialog's command too.
        const std::wstring lineLocalName = AfxLoadString(IDS_DWGPROP_LOCAL_NAME);
        if (objects.commands->addCommand(kCommandGroup, kCommandLineGlobalName, lineLocalName.c_str(), 0,
                                         DwgPropCommand, nullptr, -1, nullptr, nullptr) != Kx::eOk) {
            return false;
        }
    }
    kxrxRegisterAppMDIAware(state.application);
    if (objects.editor != nullptr) {
        objects.editor->addReactor(&state.saveHook);
        state.registered.reactor = true;
    }
    return true;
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
    // The host objects are found before anything is registered, so that a failure later in the
    // load can withdraw through them whatever the registry does by then.
    HostObjects objects;
    try {
        // The host may unload the module from now on, until another module depends on it.
        kxrxUnlockApplication(state.application);
        state.joinResourceSearch();
        objects = findHostObjects();
        if (registerWithHost(state, objects)) {
            return KxRx::kRetOK;
        }
    } catch (...) {
        // Out of memory in a host call or in the framework: the load fails like a refused one.
    }
    // The host frees a module whose load failed: nothing of it may stay behind. What the same
    // objects cannot withdraw (a service whose dictionary was not found) is the host's own
    // object and holds nothing of the module's.
    withdraw(state.registered, state.saveHook, objects);
    state.registered = HostRegistrations{};
    state.releaseResourceLibrary();
    return KxRx::kRetError;
}

}  // namespace vorlik
