#pragma once
#include <windows.h>
#include <string>
#include "module/LibraryHandle.h"

namespace kxtest {

// The library at path as the module maps its resource library: data and image resources only.
inline vorlik::LibraryHandle loadDataLibrary(const std::wstring& path) {
    return vorlik::LibraryHandle{
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)};
}

}  // namespace kxtest
