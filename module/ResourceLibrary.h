#pragma once
#include <string>
#include "module/LibraryHandle.h"

namespace vorlik {

// File name of the module's resource library, which lives beside the module.
inline constexpr wchar_t kResourceLibraryName[] = L"vorlikRes.dll";

// Full path of the resource library beside the module whose instance is given; empty when
// the module's own path cannot be found.
std::wstring resourceLibraryPath(HINSTANCE module);

// Loads the resource library beside the module, or gives an empty handle. It is mapped as
// data and image resources only: it comes from the module's own folder, never through the
// library search (where a library of the same name in the current folder of an opened
// drawing would win), and none of its code ever runs. Strings and dialog templates load
// from such a handle like from any other.
LibraryHandle loadResourceLibrary(HINSTANCE module);

}  // namespace vorlik
