#include "module/ResourceLibrary.h"

#include <cwchar>
#include <vector>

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

// The names of the user's UI languages (de-DE), most preferred first; none when they cannot
// be read.
std::vector<std::wstring> userUiLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return {};
    }
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return {};
    }
    // The names follow one another, each ended by a null, the list by a second one; the
    // string's own terminator ends a list that lacks it.
    std::vector<std::wstring> languages;
    for (const wchar_t* name = names.c_str(); *name != L'\0'; name += std::wcslen(name) + 1) {
        languages.emplace_back(name);
    }
    return languages;
}

// Full paths of the resource libraries the module may use, in the order they are tried: one
// in the folder of each of the user's UI languages, then the one beside the module. None
// when the module's own path cannot be found.
std::vector<std::wstring> resourceLibraryPaths(HINSTANCE module) {
    std::wstring folder = modulePath(module);
    const std::size_t separator = folder.find_last_of(L"\\/");
    if (separator == std::wstring::npos) {
        return {};
    }
    folder.resize(separator + 1);

    std::vector<std::wstring> paths;
    for (const std::wstring& language : userUiLanguages()) {
        paths.push_back(folder + language + L'\\' + kResourceLibraryName);
    }
    paths.push_back(folder + kResourceLibraryName);
    return paths;
}

}  // namespace

LibraryHandle loadResourceLibrary(HINSTANCE module) {
    if (module == nullptr) {
        return LibraryHandle{};
    }
    for (const std::wstring& path : resourceLibraryPaths(module)) {
        if (HMODULE library =
                LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
            return LibraryHandle{library};
        }
    }
    return LibraryHandle{};
}

}  // namespace vorlik
