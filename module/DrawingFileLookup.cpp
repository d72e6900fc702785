#include "module/DrawingFileLookup.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "values/SysVarText.h"

namespace vorlik {
namespace {

struct FindCloseDeleter {
    void operator()(HANDLE find) const noexcept { FindClose(find); }
};
using FindHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, FindCloseDeleter>;

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

// A drive with its root ("C:\") or a network share ("\\server\share\"); "C:name" and "\name"
// depend on the current drive or folder.
bool IsAbsoluteFolder(const std::wstring& folder) {
    const bool drive = folder.size() >= 3 &&
                       ((folder[0] >= L'A' && folder[0] <= L'Z') || (folder[0] >= L'a' && folder[0] <= L'z')) &&
                       folder[1] == L':' && IsSeparator(folder[2]);
    const bool share = folder.size() >= 3 && IsSeparator(folder[0]) && IsSeparator(folder[1]);
    return drive || share;
}

// The \\?\ form takes the path as it stands, without the usual clean-up: separators must be
// backslashes already.
std::wstring LongForm(std::wstring path) {
    std::replace(path.begin(), path.end(), L'/', L'\\');
    if (path.starts_with(L"\\\\?\\")) {
        return path;
    }
    if (path.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC\\" + path.substr(2);
    }
    return L"\\\\?\\" + path;
}

}  // namespace

std::wstring DrawingLookupPath() {
    if (std::wstring(SysVarText(L"DWGTITLED")) == L"0") {
        return {};
    }
    // Copied before the name is read: both come in the one shared buffer.
    std::wstring path = SysVarText(L"DWGPREFIX");
    if (!IsAbsoluteFolder(path)) {
        return {};
    }
    path += SysVarText(L"DWGNAME");
    return path.size() >= MAX_PATH ? LongForm(std::move(path)) : path;
}

void LookUpDrawingFile(WIN32_FIND_DATAW& record) {
    const std::wstring path = DrawingLookupPath();
    const HANDLE find = path.empty() ? INVALID_HANDLE_VALUE : FindFirstFileW(path.c_str(), &record);
    if (find == INVALID_HANDLE_VALUE) {
        record.cFileName[0] = L'\0';
        return;
    }
    // Only the record is wanted: the search is closed as this returns.
    const FindHandle search(find);
}

}  // namespace vorlik
