#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include "host/KxRxObject.h"
#include "korvex/core/HostSeams.h"

namespace korvex {

// The switches of HostSeams.h, as the host's boundary reads them: its entry points and the
// recording objects it hands out. Variable names are kept as the host keys them
// (variables::canonicalName).
struct SeamState {
    seams::SummaryInfoFailure summaryInfoFailure = seams::SummaryInfoFailure::none;
    bool commitFails = false;
    std::optional<std::wstring> loginName;
    std::optional<Kx::ErrorStatus> keyCheckStatus;
    std::map<seams::Call, seams::CallFailure> callFailures;
    std::optional<KxDbDatabase*> summaryDatabase;
    std::map<std::wstring, variables::Value> forcedVariables;
    std::set<std::wstring> unreadableVariables;
    std::set<std::wstring> nullTextVariables;
    // The registry's own objects that strangers stand in for, by key, until reset.
    std::map<std::wstring, std::unique_ptr<KxRxObject>> displaced;
};

SeamState& seamState();

// Whether the call is to refuse; throws std::bad_alloc when it is to run out of memory.
bool refuses(seams::Call call);

// The system variable as a caller of the host reads it: the host's value, or what a seam puts
// in its place (none for one made unreadable).
std::optional<variables::Value> readVariable(const std::wstring& name);
// Whether reading the variable gives a string value that is null.
bool readsAsNullText(const std::wstring& name);

}  // namespace korvex
