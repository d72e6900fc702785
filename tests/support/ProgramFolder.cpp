#include "tests/support/ProgramFolder.h"

#include <windows.h>
#include <stdexcept>

namespace kxtest {

std::wstring programFolder() {
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    path.resize(path.find_last_of(L"\\/") + 1);
    return path;
}

void copyFile(const std::wstring& source, const std::wstring& destination) {
    if (!CopyFileW(source.c_str(), destination.c_str(), FALSE)) {
        throw std::runtime_error("cannot copy a file for the test");
    }
}

}  // namespace kxtest
