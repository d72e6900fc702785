/*
 * Builds the registry key from the process id and the given name, clears it of leftovers before
 * use, and restores the old root before deleting it.
 */
#include "tests/korvex_ui/PrivateSettingsRoot.h"

#include <windows.h>

#include "host/KxUiDialogData.h"

PrivateSettingsRoot::PrivateSettingsRoot(const std::wstring& name)
    : m_path(L"Software\\Korvex\\Tests\\korvex_ui\\" + std::to_wstring(::GetCurrentProcessId()) + L"\\" + name),
      m_previous(kxuiGetDialogDataRoot()) {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
    kxuiSetDialogDataRoot(m_path.c_str());
}

PrivateSettingsRoot::~PrivateSettingsRoot() {
    kxuiSetDialogDataRoot(m_previous.c_str());
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
}
