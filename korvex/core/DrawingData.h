#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "host/KxDbDate.h"

namespace korvex {

// Members of a drawing file that this host does not know, each the text of `"name": value`
// exactly as it stood in the file, written back byte for byte.
using KeptMembers = std::vector<std::string>;

// One custom property, and the members of its entry in the file that this host does not know.
struct CustomEntry {
    std::wstring name;
    std::wstring value;
    KeptMembers kept;

    bool operator==(const CustomEntry&) const = default;
};

// The summary information of a drawing: what a summary-information object copies.
struct SummaryData {
    std::wstring title;
    std::wstring subject;
    std::wstring author;
    std::wstring keywords;
    std::wstring comments;
    std::wstring lastSavedBy;
    std::wstring revisionNumber;
    std::vector<CustomEntry> custom;

    bool operator==(const SummaryData&) const = default;
};

// The application that saved a drawing last, and its maker.
struct SavingApplication {
    std::wstring name;
    std::wstring maker;

    bool operator==(const SavingApplication&) const = default;
};

inline constexpr const wchar_t* kHostApplicationName = L"Korvex";
inline constexpr const wchar_t* kHostMakerName = L"Mirelan";

// Everything a drawing file holds that the host reads, and the rest of its top-level members.
struct DrawingData {
    SummaryData summary;
    std::wstring hyperlinkBase;
    KxDbDate created;
    KxDbDate updated;
    std::int64_t editingMilliseconds = 0;
    SavingApplication savedBy;
    KeptMembers kept;

    bool operator==(const DrawingData&) const = default;
};

}  // namespace korvex
