/*
 * Rewrites paths as text for the Windows file functions; nothing here checks that a path exists.
 */
#include "korvex/core/FilePaths.h"

#include <windows.h>

namespace korvex {

std::wstring fullPathOf(const std::wstring& path) {
    if (path.empty()) {
        return {};
    }
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // When the buffer is too small, the call returns the size needed with the terminator,
    // otherwise the length without it. A zero, or a result that still does not fit after the
    // second call, ends as an empty string.
    if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    full.resize(length < full.size() ? length : 0);
    return full;
}

std::wstring longPathForm(const std::wstring& fullPath) {
    const bool drive = fullPath.size() >= 3 && fullPath[1] == L':' && fullPath[2] == L'\\';
    if (drive) {
        return L"\\\\?\\" + fullPath;
    }
    const bool unc =
        fullPath.starts_with(L"\\\\") && !fullPath.starts_with(L"\\\\?\\") && !fullPath.starts_with(L"\\\\.\\");
    // The two leading backslashes give way to the prefix: "\\server\share\a" becomes
    // "\\?\UNC\server\share\a".
    return unc ? L"\\\\?\\UNC\\" + fullPath.substr(2) : fullPath;
}

std::wstring fileNameOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace korvex
