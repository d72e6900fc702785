#include "module/HostRegistrations.h"

#include "module/HostNames.h"
#include "module/TypedLookup.h"

namespace vorlik {

HostObjects findHostObjects() {
    HostObjects objects;
    objects.services = typedLookup<KxRxDictionary>(kServiceDictionaryKey);
    objects.commands = typedLookup<KxEdCommandStack>(kCommandStackKey);
    objects.editor = typedLookup<KxEditor>(kEditorKey);
    return objects;
}

void withdraw(HostRegistrations& registered, SaveHook& hook, const HostObjects& objects) {
    if (registered.reactor && objects.editor != nullptr) {
        objects.editor->removeReactor(&hook);
        registered.reactor = false;
    }
    if (registered.commandGroup && objects.commands != nullptr) {
        // A group the host no longer knows is gone all the same.
        const Kx::ErrorStatus status = objects.commands->removeGroup(kCommandGroup);
        registered.commandGroup = status != Kx::eOk && status != Kx::eKeyNotFound;
    }
    if (registered.service != nullptr && objects.services != nullptr) {
        // Whoever replaced the entry under the name took the old one with it.
        if (objects.services->at(kServiceName) == registered.service) {
            delete objects.services->remove(kServiceName);
        }
        registered.service = nullptr;
    }
}

}  // namespace vorlik
