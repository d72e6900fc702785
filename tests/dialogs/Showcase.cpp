// Not a test: shows one page of the properties dialog's pages, hosted in the tests' dialog
// and filled with the sample values, the Custom page with its list's context menu open, or
// the Add Custom Property dialog, so that a person (or scripts/screenshots) can see them. Usage:
//   dialogs_showcase general | summary | stats | custom | menu | add
// It prints "ready" once the dialog is in its state and closes after 30 seconds.
#include <cstdio>
#include <cwchar>

#include "dialogs/AddCustomProperty.h"
#include "framework/CommonControls.h"
#include "framework/ModalHook.h"
#include "framework/WinApp.h"
#include "resources/resource.h"
#include "tests/dialogs/PageHost.h"
#include "tests/dialogs/SamplePages.h"
#include "tests/values/CurrentResourceLibrary.h"

namespace {

CDialog* g_shown = nullptr;

void CALLBACK CloseShowcase(HWND, UINT, UINT_PTR, DWORD) {
    ::EndMenu();
    if (g_shown) {
        g_shown->EndDialog(IDCANCEL);
    }
}

void Ready(CDialog& dialog) {
    g_shown = &dialog;
    ::SetTimer(nullptr, 0, 30000, &CloseShowcase);
    std::puts("ready");
    std::fflush(stdout);
}

BOOL CALLBACK FindShownMenu(HWND window, LPARAM found) {
    wchar_t kind[16] = {};
    ::GetClassNameW(window, kind, 16);
    if (std::wcscmp(kind, L"#32768") == 0 && ::IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Once the menu shows, inside its own loop: ready.
void CALLBACK MenuShown(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND menu = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindShownMenu, reinterpret_cast<LPARAM>(&menu));
    if (!menu || !g_shown) {
        return;
    }
    ::KillTimer(nullptr, timer);
    Ready(*g_shown);
}

CListCtrl* g_menuList = nullptr;

// A right click on the third row of the Custom list, the pointer there, as a person opens its
// menu: once the dialog shows, so that the menu opens over it.
void CALLBACK OpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    CListCtrl& list = *g_menuList;
    const int row = 2;
    RECT cell{};
    list.GetSubItemRect(row, 0, LVIR_LABEL, cell);
    POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    const LPARAM client = MAKELPARAM(at.x, at.y);
    list.ClientToScreen(&at);
    ::SetCursorPos(at.x, at.y);
    list.PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, client);
    list.PostMessage(WM_RBUTTONUP, 0, client);
    ::SetTimer(nullptr, 0, 50, &MenuShown);
}

int PageOf(const wchar_t* scene) {
    if (std::wcscmp(scene, L"summary") == 0) {
        return kxtest::kSummaryPage;
    }
    if (std::wcscmp(scene, L"stats") == 0) {
        return kxtest::kStatsPage;
    }
    if (std::wcscmp(scene, L"custom") == 0 || std::wcscmp(scene, L"menu") == 0) {
        return kxtest::kCustomPage;
    }
    if (std::wcscmp(scene, L"general") == 0) {
        return kxtest::kGeneralPage;
    }
    return -1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const wchar_t* scene = argc > 1 ? argv[1] : L"general";
    CWinApp app(L"Dialogs Showcase");
    AfxEnsureCommonControls();
    const kxtest::CurrentResourceLibrary resources(kxtest::kModuleStrings);
    if (!resources.loaded()) {
        std::fputs("vorlikRes.dll is not beside the program\n", stderr);
        return 1;
    }
    if (std::wcscmp(scene, L"add") == 0) {
        vorlik::CAddCustomProperty add;
        CModalHookScope hook([&](CDialog&) {
            add.m_nameEdit.SetWindowText(L"Reviewed by");
            add.m_valueEdit.SetWindowText(L"A. Lindqvist, structural");
            Ready(add);
        });
        add.DoModal();
        return 0;
    }
    const int page = PageOf(scene);
    if (page < 0) {
        std::fputs("usage: dialogs_showcase general | summary | stats | custom | menu | add\n", stderr);
        return 2;
    }
    kxtest::PageHost host;
    kxtest::FillWithSamples(host);
    host.firstPage = page;
    const bool menu = std::wcscmp(scene, L"menu") == 0;
    g_menuList = &host.m_custom.m_propertyList;
    CModalHookScope hook([&](CDialog&) {
        if (page == kxtest::kCustomPage) {
            host.ClickRow(2);
        }
        if (menu) {
            g_shown = &host;
            ::SetTimer(nullptr, 0, 300, &OpenMenu);
            return;
        }
        Ready(host);
    });
    host.DoModal();
    return 0;
}
