#pragma once
#include <windows.h>
#include <memory>
#include "framework/DynLinkLibrary.h"
#include "module/HostRegistrations.h"
#include "module/LibraryHandle.h"
#include "module/SaveHook.h"

namespace vorlik {

// Everything the module keeps for its lifetime in the process. There is one, built when the
// module is mapped into the process, before the host sends any message; every message
// arrives on the host's main thread, so it needs no lock.
struct ModuleState {
    // The module's own instance, stored by the DLL entry routine on process attach.
    HINSTANCE instance = nullptr;
    // vorlikRes.dll; set exactly while the module is loaded.
    LibraryHandle resourceLibrary;
    // The value that came with the load message; every lock, unlock and multi-document
    // registration of this module uses it, whatever later messages bring.
    void* application = nullptr;
    // The module's record with the UI framework; its resources come from resourceLibrary.
    AFX_EXTENSION_MODULE extensionModule{};
    // The module's place in the framework's resource search while it is loaded. It is
    // withdrawn before resourceLibrary is freed, so no lookup can reach a freed library.
    std::unique_ptr<CDynLinkLibrary> resourceSearchEntry;
    // The one reactor attached to the host's editor while the module is loaded.
    SaveHook saveHook;
    // What the present load has put into the host and not yet withdrawn.
    HostRegistrations registered;

    HMODULE resourceHandle() const { return resourceLibrary.get(); }

    // Makes resourceLibrary the source of the module's UI resources: strings and dialogs looked
    // up without naming a source then find it too. When the framework refuses the module, its
    // resources stay out of the search.
    void joinResourceSearch();
    // Out of the resource search first, then the library is freed: no lookup may reach a freed
    // library. A later load joins the search afresh, so entries never pile up.
    void releaseResourceLibrary();
};

ModuleState& moduleState();

}  // namespace vorlik
