#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "host/KxExport.h"

namespace korvex {

// text with every insert %1 ... %99 (with its !format!, when it has one) replaced by that
// value of values, counted from 1. An insert that has no value stays as it is; a value is put
// in as it stands, never read for inserts of its own.
KXCORE_API std::wstring withInserts(std::wstring_view text, const std::vector<std::wstring>& values);

}  // namespace korvex
