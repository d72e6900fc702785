/*
 * Compares two wide strings by counted length, so embedded nulls take part; a failed comparison
 * reads as unequal.
 */
#include "korvex/core/TextCompare.h"

#include <windows.h>

namespace korvex {

bool equalNoCase(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

}  // namespace korvex
