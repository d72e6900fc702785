#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "host/KxDbDatabaseSummaryInfo.h"

// What the four pages of the properties dialog show when it opens, taken once from the
// drawing's file facts, its summary information and the host's DWGNAME and DWGPREFIX. Every
// text the host hands out on the way is copied and released at once.
namespace vorlik {

// The General page and the dialog's caption.
struct GeneralValues {
    std::wstring caption;
    std::wstring fileName;
    // Shown only when the drawing's file was found.
    std::wstring fileType;
    std::wstring location;
    std::wstring size;
    std::wstring msDosName;
    std::wstring created;
    std::wstring modified;
    std::wstring accessed;
    int readOnly = 0;
    int hidden = 0;
    int system = 0;
    int archive = 0;

    bool operator==(const GeneralValues&) const = default;
};

struct StatisticsValues {
    std::wstring created;
    std::wstring lastSavedBy;
    std::wstring modified;
    std::wstring revisionNumber;
    std::wstring editingTime;
    // IDS_OTHER_SOFTWARE_NOTICE when software other than the host maker's saved the drawing last.
    std::wstring notice;

    bool operator==(const StatisticsValues&) const = default;
};

// The six editable texts of the Summary page, also what apply writes back.
struct SummaryTexts {
    std::wstring title;
    std::wstring subject;
    std::wstring author;
    std::wstring keywords;
    std::wstring comments;
    std::wstring hyperlinkBase;

    bool operator==(const SummaryTexts&) const = default;
};

// fileFacts holds an empty file name when the drawing's file was not found; then none of its
// other fields is read, DWGPREFIX is not read, and the caption names the drawing by DWGNAME
// without its extension.
GeneralValues TakeGeneralValues(const WIN32_FIND_DATAW& fileFacts);
StatisticsValues TakeStatisticsValues(const KxDbDatabaseSummaryInfo& info);
SummaryTexts TakeSummaryTexts(const KxDbDatabaseSummaryInfo& info);
// Hands take a row for every index below the entry count, in order: the name and value as
// the host handed them out (an empty text for one it did not), released once take returns,
// so that a list is filled from them without a copy of its own.
void ForEachCustomRow(const KxDbDatabaseSummaryInfo& info,
                      const std::function<void(const wchar_t* name, const wchar_t* value)>& take);

}  // namespace vorlik
