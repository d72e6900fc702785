#pragma once
#include <string>
#include <vector>

#include "framework/ListCtrl.h"

namespace vorlik {

// The names of the Custom list as they stand: column 0 of every row, row 0 first. Empty for
// a list without a window.
std::vector<std::wstring> PropertyNames(const CListCtrl& list);

}  // namespace vorlik
