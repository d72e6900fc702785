#include "korvex/ui/DialogDataStore.h"

#include "host/KxUiDialogData.h"
#include "korvex/ui/RegistryKey.h"

namespace {

const wchar_t kDefaultRoot[] = L"Software\\Korvex\\Dialogs";

std::wstring& Root() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static std::wstring root = kDefaultRoot;
    return root;
}

bool UsableName(const std::wstring& dialogName) {
    return !dialogName.empty() && dialogName.find(L'\\') == std::wstring::npos;
}

std::wstring DialogKeyPath(const std::wstring& dialogName) {
    return Root() + L"\\" + dialogName;
}

}  // namespace

void kxuiSetDialogDataRoot(const wchar_t* subKey) {
    // Null or an empty string brings the default root back.
    Root() = (subKey && *subKey) ? subKey : kDefaultRoot;
}

std::wstring kxuiGetDialogDataRoot() {
    return Root();
}

namespace DialogDataStore {

std::optional<DWORD> Read(const std::wstring& dialogName, const wchar_t* valueName) {
    if (!UsableName(dialogName) || !valueName) {
        return std::nullopt;
    }
    DWORD value = 0;
    DWORD size = sizeof(value);
    // RRF_RT_REG_DWORD: a value of another type under the same name counts as not stored.
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, DialogKeyPath(dialogName).c_str(), valueName,
                                        RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

bool Write(const std::wstring& dialogName, const wchar_t* valueName, DWORD value) {
    if (!UsableName(dialogName) || !valueName) {
        return false;
    }
    HKEY raw = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, DialogKeyPath(dialogName).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &raw, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const RegistryKey key(raw);
    return RegSetValueExW(key.get(), valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value)) ==
           ERROR_SUCCESS;
}

}  // namespace DialogDataStore
