#pragma once
#include <optional>
#include <set>
#include <string>
#include "korvex/core/HostSeams.h"

namespace korvex {

// The switches of HostSeams.h, as the host's implementation reads them.
struct SeamState {
    seams::SummaryInfoFailure summaryInfoFailure = seams::SummaryInfoFailure::none;
    bool commitFails = false;
    std::set<std::wstring> unreadableVariables;  // upper case
    std::optional<std::wstring> loginName;
};

SeamState& seamState();

}  // namespace korvex
