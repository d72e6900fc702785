#pragma once
#include <string>

#include "host/KxUiExport.h"

// Where the dialog framework keeps remembered dialog settings: one key per dialog name
// below this key of HKEY_CURRENT_USER, one REG_DWORD value per setting. It is a host
// setting, so that a test run or a second host installation can keep its own settings
// apart. Null or empty restores the default, "Software\Korvex\Dialogs".
KXUI_API void kxuiSetDialogDataRoot(const wchar_t* subKey);
KXUI_API std::wstring kxuiGetDialogDataRoot();
