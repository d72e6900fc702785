#pragma once
#include <string>
#include <vector>

#include "framework/ListCtrl.h"
#include "host/KxUiEditListCtrl.h"

namespace vorlik {

// The names of the Custom list as they stand: column 0 of every row, row 0 first. Empty for
// a list without a window.
std::vector<std::wstring> PropertyNames(const CListCtrl& list);
// The same read from the rows an edit list keeps, without a message a row.
std::vector<std::wstring> PropertyNames(const CKxUiEditListCtrl& list);

}  // namespace vorlik
