#include "tests/support/SettingsRoot.h"

#include <windows.h>

namespace kxtest {

SettingsRoot::SettingsRoot(const std::wstring& area) {
    static int serial = 0;
    m_key = L"Software\\Korvex\\Tests\\" + area + L"\\" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
            std::to_wstring(++serial);
    // A test program that died earlier with the same process id may have left it behind.
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_key.c_str());
}

SettingsRoot::~SettingsRoot() {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_key.c_str());
}

}  // namespace kxtest
