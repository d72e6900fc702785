/*
 * Keeps a lock flag and a multi-document flag for each loaded module in one map keyed by the
 * application value. loaded adds the entry that the kxrx calls change and the two queries read,
 * and unloaded drops it. The kxrx calls write to the journal first and look up the module last, so
 * a refused or failed call still leaves its record.
 */
#include "korvex/core/Applications.h"

#include <map>
#include <sstream>
#include <string>
#include "host/KxRxService.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/SeamState.h"

namespace korvex::applications {
namespace {

struct State {
    bool locked = true;
    bool mdiAware = false;
};

std::map<void*, State>& states() {
    static std::map<void*, State> known;
    return known;
}

// Lock, unlock and the multi-document declaration apply only to modules the host loaded;
// any other application value is refused.
State* find(void* appId) {
    // Not operator[], which would add an entry for an unknown value.
    auto found = states().find(appId);
    return found != states().end() ? &found->second : nullptr;
}

std::wstring idText(void* appId) {
    std::wostringstream text;
    text << appId;
    return text.str();
}

// Both lock calls: journaled under their own name, refused for an application the host does
// not know.
bool setLocked(const wchar_t* call, seams::Call seam, void* appId, bool locked) {
    korvex::journal::record(call, {idText(appId)});
    if (refuses(seam)) {
        return false;
    }
    State* state = find(appId);
    if (state != nullptr) {
        state->locked = locked;
    }
    // True says that the module is known, not that the flag changed: locking a locked module
    // succeeds.
    return state != nullptr;
}

}  // namespace

void loaded(void* appId) {
    // Replaces an earlier entry too, so a value loaded again starts locked and not multi-document
    // aware.
    states()[appId] = State{};
}

void unloaded(void* appId) {
    states().erase(appId);
}

bool isLocked(void* appId) {
    const State* state = find(appId);
    // An unknown module also gives false, so false alone does not mean that it was unlocked.
    return state != nullptr && state->locked;
}

bool isMdiAware(void* appId) {
    const State* state = find(appId);
    return state != nullptr && state->mdiAware;
}

}  // namespace korvex::applications

Kx::ErrorStatus kxrxRegisterAppMDIAware(void* appId) {
    using namespace korvex::applications;
    korvex::journal::record(L"kxrxRegisterAppMDIAware", {idText(appId)});
    if (korvex::refuses(korvex::seams::Call::registerAppMdiAware)) {
        return Kx::eNotApplicable;
    }
    State* state = find(appId);
    if (state == nullptr) {
        return Kx::eInvalidInput;
    }
    state->mdiAware = true;
    return Kx::eOk;
}

bool kxrxLockApplication(void* appId) {
    return korvex::applications::setLocked(L"kxrxLockApplication", korvex::seams::Call::lockApplication, appId, true);
}

bool kxrxUnlockApplication(void* appId) {
    return korvex::applications::setLocked(L"kxrxUnlockApplication", korvex::seams::Call::unlockApplication, appId,
                                           false);
}
