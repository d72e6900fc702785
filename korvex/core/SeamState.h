#pragma once
#include <map>
#include <optional>
#include <string>
#include "korvex/core/HostSeams.h"

namespace korvex {

// The switches of HostSeams.h, as the host's implementation reads them.
struct SeamState {
    seams::SummaryInfoFailure summaryInfoFailure = seams::SummaryInfoFailure::none;
    bool commitFails = false;
    std::optional<std::wstring> loginName;
    std::optional<Kx::ErrorStatus> keyCheckStatus;
    std::map<seams::Call, seams::CallFailure> callFailures;
    std::optional<KxDbDatabase*> summaryDatabase;
};

SeamState& seamState();

// Whether the call is to refuse; throws std::bad_alloc when it is to run out of memory.
bool refuses(seams::Call call);

}  // namespace korvex
