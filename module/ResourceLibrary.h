#pragma once
#include <string>
#include "module/LibraryHandle.h"

namespace vorlik {

// File name of the module's resource library, which lives beside the module; translations
// of it live in folders beside the module named after their language (de-DE\vorlikRes.dll).
inline constexpr wchar_t kResourceLibraryName[] = L"vorlikRes.dll";

// Loads the resource library in the folder of the user's most preferred UI language that has
// one, else the one beside the module, or gives an empty handle. Each is mapped as data and
// image resources only, by its full path: it comes from the module's own folder or a
// language folder in it, never through the library search (where a library of the same name
// in the current folder of an opened drawing would win), and none of its code ever runs.
// Strings and dialog templates load from such a handle like from any other.
LibraryHandle loadResourceLibrary(HINSTANCE module);

}  // namespace vorlik
