#pragma once
#include "host/KxEdCommandStack.h"
#include "host/KxEditor.h"
#include "host/KxRxDictionary.h"
#include "host/KxRxService.h"
#include "module/SaveHook.h"

namespace vorlik {

// The host objects through which the module registers and withdraws, as one message finds
// them; each may be missing, and then whatever needs it is skipped.
struct HostObjects {
    KxRxDictionary* services = nullptr;
    KxEdCommandStack* commands = nullptr;
    KxEditor* editor = nullptr;
};

// Looks the three objects up in the host's system registry, afresh: the host may replace an
// entry between two messages, so what one message found is never used by another.
HostObjects findHostObjects();

// What this module has put into the host. Exactly this is what it withdraws: a service or
// command of the same name that another module registered is never touched.
struct HostRegistrations {
    KxRxService* service = nullptr;  // the service object the host made for this module
    bool commandGroup = false;       // the command group with this module's command
    bool reactor = false;            // the SaveHook attached to the editor

    bool empty() const { return service == nullptr && !commandGroup && !reactor; }
};

// Withdraws through objects what registered holds, and clears in registered what is gone
// from the host; what could not be withdrawn (its host object missing, the host refusing)
// stays in registered.
void withdraw(HostRegistrations& registered, SaveHook& hook, const HostObjects& objects);

}  // namespace vorlik
