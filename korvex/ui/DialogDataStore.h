#pragma once
#include <windows.h>

#include <optional>
#include <string>

// Remembered dialog settings: 32-bit values under HKEY_CURRENT_USER\<root>\<dialog name>.
// A dialog without a name, or a name that would reach another key (a backslash in it),
// has no settings: nothing is read and nothing is written for it.
namespace DialogDataStore {

// The stored value, or nothing when the key holds no REG_DWORD of that name.
std::optional<DWORD> Read(const std::wstring& dialogName, const wchar_t* valueName);
// False when the value could not be written.
bool Write(const std::wstring& dialogName, const wchar_t* valueName, DWORD value);

}  // namespace DialogDataStore
