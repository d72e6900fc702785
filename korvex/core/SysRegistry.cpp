#include "korvex/core/SysRegistry.h"

#include "korvex/core/RecordingCommandStack.h"
#include "korvex/core/RecordingEditor.h"

namespace korvex {

SystemObjects::SystemObjects()
    : editor(new RecordingEditor), commands(new RecordingCommandStack), services(new RecordingDictionary) {
    registry.atPut(kEditorKey, editor);
    registry.atPut(kCommandsKey, commands);
    registry.atPut(kServicesKey, services);
}

SystemObjects& systemObjects() {
    static SystemObjects objects;
    return objects;
}

}  // namespace korvex
