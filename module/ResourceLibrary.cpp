#include "module/ResourceLibrary.h"

namespace vorlik {

namespace {

// The module's full path; long paths are read with a growing buffer.
std::wstring modulePath(HINSTANCE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        if (path.size() >= 32768) {
            return {};
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::wstring resourceLibraryPath(HINSTANCE module) {
    if (module == nullptr) {
        return {};
    }
    std::wstring path = modulePath(module);
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos) {
        return {};
    }
    path.resize(separator + 1);
    path += kResourceLibraryName;
    return path;
}

LibraryHandle loadResourceLibrary(HINSTANCE module) {
    const std::wstring path = resourceLibraryPath(module);
    if (path.empty()) {
        return LibraryHandle{};
    }
    return LibraryHandle{
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)};
}

}  // namespace vorlik
