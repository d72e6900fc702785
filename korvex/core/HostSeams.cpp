/*
 * Lets tests make the host misbehave on purpose. Most functions just store a setting in the one
 * SeamState, the clock or the variables, and it takes effect when host code next asks, as
 * Editor::addReactor does through refuses. The registry functions act at once instead: they swap
 * objects and keep the originals in displaced. reset undoes both kinds.
 */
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

namespace seams {
namespace {

// An object that cannot say what it is.
class Classless final : public KxRxObject {
public:
    KxRxClass* isA() const override { return nullptr; }
};

// Puts object (or nothing) under key, keeping the registry's own object until reset.
void displace(const std::wstring& key, KxRxObject* object) {
    SystemObjects& objects = systemObjects();
    KxRxObject* previous =
        object != nullptr ? objects.registry.atPut(key.c_str(), object) : objects.registry.remove(key.c_str());
    // Only the first displacement of a key may be recorded, or the original would be lost. The
    // test is contains, not a null check, because a null entry also counts: it says the key was
    // empty. Placing two strangers in turn under "KxEditor" stores the editor first, then deletes
    // the first stranger.
    if (objects.displaced.contains(key)) {
        // Already displaced: what came back is an earlier stranger.
        delete previous;
    } else {
        objects.displaced[key].reset(previous);
    }
}

void restoreRegistry() {
    SystemObjects& objects = systemObjects();
    for (auto& [key, object] : objects.displaced) {
        // A null entry means the key was empty before, so it is emptied again. Otherwise the
        // original goes back, and release gives up the pointer so that the clear below does not
        // delete an object the registry now holds.
        if (object != nullptr) {
            delete objects.registry.atPut(key.c_str(), object.release());
        } else {
            delete objects.registry.remove(key.c_str());
        }
    }
    objects.displaced.clear();
}

}  // namespace

void failSummaryInfo(SummaryInfoFailure failure) {
    seamState().summaryInfoFailure = failure;
}

void failCommit(bool fail) {
    seamState().commitFails = fail;
}

void makeUnreadable(const std::wstring& variable, bool unreadable) {
    variables::makeUnreadable(variable, unreadable);
}

void setLoginName(const std::wstring& name) {
    seamState().loginName = name;
}

void forceKeyCheckStatus(Kx::ErrorStatus status) {
    seamState().keyCheckStatus = status;
}

void forceVariable(const std::wstring& name, const variables::Value& value) {
    variables::force(name, value);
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
    variables::giveNullText(variable);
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
    // Assigning a fresh state drops all its settings at once, including ones a test forgot it had
    // made.
    seamState() = SeamState{};
    restoreRegistry();
    clock::useReal();
    variables::clearSeams();
    variables::resetToDefaults();
}

}  // namespace seams
}  // namespace korvex
