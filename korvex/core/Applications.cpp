#include "korvex/core/Applications.h"

#include <map>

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

Kx::ErrorStatus declareMdiAware(void* appId) {
    State* state = find(appId);
    if (state == nullptr) {
        return Kx::eInvalidInput;
    }
    state->mdiAware = true;
    return Kx::eOk;
}

bool setLocked(void* appId, bool locked) {
    State* state = find(appId);
    if (state != nullptr) {
        state->locked = locked;
    }
    return state != nullptr;
}

}  // namespace korvex::applications
