#include "korvex/core/HostSeams.h"

#include "host/KxRxService.h"
#include "korvex/core/HostClock.h"
#include "korvex/core/SeamState.h"
#include "korvex/core/SysRegistry.h"

namespace korvex {

SeamState& seamState() {
    static SeamState state;
    return state;
}

namespace seams {
namespace {

void restoreRegistry() {
    SystemObjects& objects = systemObjects();
    for (auto& [key, object] : objects.displaced) {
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

void placeForeignObject(const std::wstring& key) {
    SystemObjects& objects = systemObjects();
    KxRxObject* previous = objects.registry.atPut(key.c_str(), new KxRxService);
    if (objects.displaced.contains(key)) {
        // Already displaced: what came back is an earlier foreign object.
        delete previous;
    } else {
        objects.displaced[key].reset(previous);
    }
}

void freezeClock(const KxDbDate& now) {
    clock::freeze(now);
}

void advanceClock(std::int64_t milliseconds) {
    clock::advance(milliseconds);
}

void reset() {
    seamState() = SeamState{};
    restoreRegistry();
    clock::useReal();
    variables::clearSeams();
    variables::resetToDefaults();
}

}  // namespace seams
}  // namespace korvex
