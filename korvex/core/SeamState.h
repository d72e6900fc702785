#pragma once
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
};

SeamState& seamState();

}  // namespace korvex
