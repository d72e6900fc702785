/*
 * Helpers that reach into a running DWGPROPS dialog through plain window calls: one probes the
 * current resource source for a string, the others find an edit control and send a button's
 * command.
 */
#include "tests/module/DwgPropsDialog.h"

#include <string>
#include "framework/ModuleState.h"
#include "resources/resource.h"

namespace kxtest {

bool resourcesAreTheModules() {
    wchar_t* text = nullptr;
    // With a buffer size of 0, LoadStringW copies nothing and returns the string's length, so 0
    // means not found.
    return ::LoadStringW(AfxGetModuleState()->m_hCurrentResourceHandle, IDS_COMMIT_FAILED,
                         reinterpret_cast<wchar_t*>(&text), 0) > 0;
}

HWND SummaryEdit(const CDialog& dialog, int id) {
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    ::EnumChildWindows(
        dialog.m_hWnd,
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(context);
            wchar_t name[16] = {};
            ::GetClassNameW(window, name, 16);
            // The id alone could match another kind of control.
            if (::GetDlgCtrlID(window) == search.id && std::wstring(name) == L"Edit") {
                search.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void press(CDialog& dialog, int button) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

}  // namespace kxtest
