#pragma once
#include <string>
#include "host/KxExport.h"

namespace korvex {

// The full form of path, as the host keeps it; empty when path cannot be made full.
KXCORE_API std::wstring fullPathOf(const std::wstring& path);
// A full path in the form that the file functions take at any length: a drive path or a UNC
// path gets the "\\?\" prefix, which lifts the limit of MAX_PATH characters; any other
// path (already in that form, or not full) is given back as it is.
KXCORE_API std::wstring longPathForm(const std::wstring& fullPath);
// The last part of path, after its last backslash or slash (all of it when there is none).
KXCORE_API std::wstring fileNameOf(const std::wstring& path);

}  // namespace korvex
