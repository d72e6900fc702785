#pragma once
#include <string>
#include "host/KxExport.h"

namespace korvex {

// The full form of path, as the host keeps it; empty when path cannot be made full.
KXCORE_API std::wstring fullPathOf(const std::wstring& path);
// The last part of path, after its last backslash or slash (all of it when there is none).
KXCORE_API std::wstring fileNameOf(const std::wstring& path);

}  // namespace korvex
