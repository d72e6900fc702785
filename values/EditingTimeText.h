#pragma once
#include <string>

class KxDbDate;

namespace vorlik {

// A drawing's total editing time in hours and minutes (IDS_TIME_ONE_HOUR to IDS_TIME_MINS): "1 minute",
// "1 hour 5 minutes", "26 hours". Whole days are counted into the hours; seconds are dropped.
std::wstring FormatEditingTime(const KxDbDate& editingTime);

}  // namespace vorlik
