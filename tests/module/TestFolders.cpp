/*
 * Finds the running program's folder and manages temporary folders whose paths end in a backslash,
 * so that file names can simply be appended.
 */
#include "tests/module/TestFolders.h"

#include <windows.h>
#include <atomic>
#include <filesystem>
#include <stdexcept>

namespace testing_support {

std::wstring programFolder()
{
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    path.resize(path.find_last_of(L"\\/") + 1);
    return path;
}

TempFolder::TempFolder()
{
    static std::atomic<unsigned> serial{0};
    std::wstring base(MAX_PATH + 1, L'\0');
    base.resize(GetTempPathW(static_cast<DWORD>(base.size()), base.data()));
    // The process id keeps test programs running side by side apart, and the serial keeps the
    // folders of one process apart.
    m_path = base + L"kxtest-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(serial++) + L"\\";
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::copyIn(const std::wstring& source, const std::wstring& name) const
{
    if (!CopyFileW(source.c_str(), (m_path + name).c_str(), FALSE)) {
        throw std::runtime_error("cannot copy a file into the test folder");
    }
}

}  // namespace testing_support
