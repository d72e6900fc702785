#include "korvex/core/HostSeams.h"

#include <new>
#include "host/KxRxService.h"
#include "korvex/core/HostClock.h"
#include "korvex/core/SeamState.h"
#include "korvex/core/SysRegistry.h"

namespace korvex {

SeamState& seamState() {
    static SeamState state;
    return state;
}

// Looks the call up in callFailures. Without an entry the answer is false and the call goes ahead;
// outOfMemory does not return but throws std::bad_alloc through the caller, so callers should ask
// before they change anything.
bool refuses(seams::Call call) {
    const auto found = seamState().callFailures.find(call);
    if (found == seamState().callFailures.end()) {
        return false;
    }
    if (found->second == seams::CallFailure::outOfMemory) {
        throw std::bad_alloc();
    }
    return found->second == seams::CallFailure::refuse;
}

std::optional<variables::Value> readVariable(const std::wstring& name) {
    const SeamState& state = seamState();
    const std::wstring key = variables::canonicalName(name);
    if (state.unreadableVariables.contains(key)) {
        return std::nullopt;
    }
    if (auto forced = state.forcedVariables.find(key); forced != state.forcedVariables.end()) {
        return forced->second;
    }
    if (key == L"LOGINNAME" && state.loginName) {
        return variables::Value::ofText(*state.loginName);
    }
    return variables::get(key);
}

bool readsAsNullText(const std::wstring& name) {
    return seamState().nullTextVariables.contains(variables::canonicalName(name));
}

namespace seams {
namespace {

// An object that cannot say what it is.
class Classless final : public KxRxObject {
public:
    KxRxClass* isA() const override { return nullptr; }
};

// Puts object (or nothing) under key, keeping the registry's own object until reset.
void displace(const std::wstring& key, KxRxObject* object) {
    Dictionary& registry = systemObjects().registry;
    auto& displaced = seamState().displaced;
    KxRxObject* previous = object != nullptr ? registry.atPut(key.c_str(), object) : registry.remove(key.c_str());
    if (displaced.contains(key)) {
        // Already displaced: what came back is an earlier stranger.
        delete previous;
    } else {
        displaced[key].reset(previous);
    }
}

void restoreRegistry() {
    Dictionary& registry = systemObjects().registry;
    auto& displaced = seamState().displaced;
    for (auto& [key, object] : displaced) {
        if (object != nullptr) {
            delete registry.atPut(key.c_str(), object.release());
        } else {
            delete registry.remove(key.c_str());
        }
    }
    displaced.clear();
}

}  // namespace

void failSummaryInfo(SummaryInfoFailure failure) {
    seamState().summaryInfoFailure = failure;
}

void failCommit(bool fail) {
    seamState().commitFails = fail;
}

void makeUnreadable(const std::wstring& variable, bool unreadable) {
    const std::wstring key = variables::canonicalName(variable);
    if (unreadable) {
        seamState().unreadableVariables.insert(key);
    } else {
        seamState().unreadableVariables.erase(key);
    }
}

void setLoginName(const std::wstring& name) {
    seamState().loginName = name;
}

void forceKeyCheckStatus(Kx::ErrorStatus status) {
    seamState().keyCheckStatus = status;
}

void forceVariable(const std::wstring& name, const variables::Value& value) {
    seamState().forcedVariables[variables::canonicalName(name)] = value;
}

void placeForeignObject(const std::wstring& key, Stranger stranger) {
    // The cast gives both branches one pointer type, which the conditional operator needs.
    displace(key, stranger == Stranger::noClass ? static_cast<KxRxObject*>(new Classless) : new KxRxService);
}

void removeObject(const std::wstring& key) {
    displace(key, nullptr);
}

void failCall(Call call, CallFailure failure) {
    seamState().callFailures[call] = failure;
}

void giveNullText(const std::wstring& variable) {
    seamState().nullTextVariables.insert(variables::canonicalName(variable));
}

void redirectSummaryDatabase(KxDbDatabase* db) {
    seamState().summaryDatabase = db;
}

void freezeClock(const KxDbDate& now) {
    clock::freeze(now);
}

void advanceClock(std::int64_t milliseconds) {
    clock::advance(milliseconds);
}

void reset() {
    // The registry's own objects first: the state holds them until they are back.
    restoreRegistry();
    seamState() = SeamState{};
    clock::useReal();
    variables::resetToDefaults();
}

}  // namespace seams
}  // namespace korvex
