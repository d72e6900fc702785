/*
 * Builds the host's standing objects once, on first use, and lets modules reach them through a
 * journalled registry lookup that a seam can refuse.
 */
#include "korvex/core/SysRegistry.h"

#include "korvex/core/HostJournal.h"
#include "korvex/core/SeamState.h"

namespace korvex {

SystemObjects::SystemObjects() : editor(new Editor), commands(new CommandStack), services(new Dictionary) {
    registry.atPut(kEditorKey, editor);
    registry.atPut(kCommandsKey, commands);
    registry.atPut(kServicesKey, services);
}

SystemObjects& systemObjects() {
    static SystemObjects objects;
    return objects;
}

}  // namespace korvex

KxRxDictionary* kxrxSysRegistry() {
    korvex::journal::record(L"kxrxSysRegistry");
    if (korvex::refuses(korvex::seams::Call::sysRegistry)) {
        return nullptr;
    }
    // Points into the static SystemObjects, so the caller must not delete it.
    return &korvex::systemObjects().registry;
}
