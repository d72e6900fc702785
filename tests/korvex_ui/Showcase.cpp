// Not a test: shows the sample tabbed dialog in one of three states, so that a person (or
// a screenshot) can see how the host dialog framework looks. Usage:
//   korvex_ui_showcase tabs | resized | celledit | list
// ("list": the list page with the focus on its first row, for trying the keyboard.)
// It prints "ready" once the dialog is in its state and closes after 30 seconds.
#include <cstdio>
#include <cwchar>

#include "framework/CommonControls.h"
#include "framework/ModalHook.h"
#include "framework/WinApp.h"
#include "tests/support/SampleDialogIds.h"
#include "tests/support/TabbedSample.h"

namespace {

CDialog* g_shown = nullptr;

void CALLBACK CloseShowcase(HWND, UINT, UINT_PTR, DWORD) {
    if (g_shown) g_shown->EndDialog(IDCANCEL);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const wchar_t* scene = argc > 1 ? argv[1] : L"tabs";
    CWinApp app(L"Korvex UI Showcase");
    AfxEnsureCommonControls();
    kxtest::TabbedSample dialog;
    CModalHookScope hook([&](CDialog&) {
        if (std::wcscmp(scene, L"resized") == 0) {
            RECT r{};
            dialog.GetWindowRect(&r);
            dialog.SetWindowPos(nullptr, 20, 20, r.right - r.left + 220, r.bottom - r.top + 140, SWP_NOZORDER);
            dialog.m_form.SetDlgItemText(IDC_KT_PAGE_NOTES, L"The comments field grew with the dialog.");
        } else if (std::wcscmp(scene, L"list") == 0) {
            dialog.m_tab.SetActiveTab(1);
            CKxUiEditListCtrl& rows = dialog.m_list.m_rows;
            rows.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            rows.SetFocus();
        } else if (std::wcscmp(scene, L"celledit") == 0) {
            dialog.m_tab.SetActiveTab(1);
            CKxUiEditListCtrl& rows = dialog.m_list.m_rows;
            rows.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            rows.EditCell(1, 1);
            ::SetWindowTextW(rows.GetCellEditor(), L"Pier 4, phase 2");
        }
        g_shown = &dialog;
        ::SetTimer(nullptr, 0, 30000, &CloseShowcase);
        std::puts("ready");
        std::fflush(stdout);
    });
    dialog.DoModal();
    return 0;
}
