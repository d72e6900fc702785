// Not a test: shows the sample tabbed dialog in one of its scenes, so that a person (or a
// screenshot) can see how the host dialog framework looks. Usage:
//   korvex_ui_showcase [tabs | resized | celledit | list] [--close-after SECONDS]
// tabs (the default): the dialog as it opens; resized: enlarged, its controls following;
// celledit: a list cell in its in-place editor; list: the list page with the focus on its
// first row, for trying the keyboard. It prints "ready WIDTHxHEIGHT" (the dialog's size)
// once the dialog is in its scene and stays open until it is closed, or for SECONDS when a
// test asks it to close by itself. Each run keeps the dialog's remembered settings under a
// key of its own, removed as it ends: every scene opens as a new dialog would, whatever an
// earlier run (an enlarged one) left, and no run changes the settings a person's host reads.
// Exit status 2: an unknown scene or option.
#include <cstdio>
#include <string>

#include "framework/CommonControls.h"
#include "framework/ModalHook.h"
#include "framework/WinApp.h"
#include "tests/support/DialogSettingsRoot.h"
#include "tests/support/SampleDialogIds.h"
#include "tests/support/TabbedSample.h"

namespace {

CDialog* g_shown = nullptr;

void CALLBACK CloseShowcase(HWND, UINT, UINT_PTR, DWORD) {
    if (g_shown) {
        g_shown->EndDialog(IDCANCEL);
    }
}

struct Arguments {
    std::wstring scene = L"tabs";
    UINT closeAfterSeconds = 0;  // 0: stays open until closed
    bool valid = true;
};

bool isSeconds(const std::wstring& text) {
    return !text.empty() && text.size() <= 6 && text.find_first_not_of(L"0123456789") == std::wstring::npos &&
           std::stoul(text) > 0;
}

Arguments parseArguments(int argc, wchar_t** argv) {
    Arguments arguments;
    bool sceneGiven = false;
    for (int i = 1; i < argc && arguments.valid; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--close-after" && i + 1 < argc && isSeconds(argv[i + 1])) {
            arguments.closeAfterSeconds = static_cast<UINT>(std::stoul(argv[++i]));
        } else if (!sceneGiven &&
                   (argument == L"tabs" || argument == L"resized" || argument == L"celledit" || argument == L"list")) {
            arguments.scene = argument;
            sceneGiven = true;
        } else {
            arguments.valid = false;
        }
    }
    return arguments;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const Arguments arguments = parseArguments(argc, argv);
    if (!arguments.valid) {
        std::fputs("Usage: korvex_ui_showcase [tabs | resized | celledit | list] [--close-after SECONDS]\n", stderr);
        return 2;
    }
    const std::wstring& scene = arguments.scene;
    CWinApp app(L"Korvex UI Showcase");
    AfxEnsureCommonControls();
    const kxtest::DialogSettingsRoot settings;
    kxtest::TabbedSample dialog;
    CModalHookScope hook([&](CDialog&) {
        if (scene == L"resized") {
            RECT r{};
            dialog.GetWindowRect(&r);
            dialog.SetWindowPos(nullptr, 20, 20, r.right - r.left + 220, r.bottom - r.top + 140, SWP_NOZORDER);
            dialog.m_form.SetDlgItemText(IDC_KT_PAGE_NOTES, L"The comments field grew with the dialog.");
        } else if (scene == L"list") {
            dialog.m_tab.SetActiveTab(1);
            CKxUiEditListCtrl& rows = dialog.m_list.m_rows;
            rows.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            rows.SetFocus();
        } else if (scene == L"celledit") {
            dialog.m_tab.SetActiveTab(1);
            CKxUiEditListCtrl& rows = dialog.m_list.m_rows;
            rows.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            rows.EditCell(1, 1);
            ::SetWindowTextW(rows.GetCellEditor(), L"Pier 4, phase 2");
        }
        if (arguments.closeAfterSeconds > 0) {
            g_shown = &dialog;
            ::SetTimer(nullptr, 0, arguments.closeAfterSeconds * 1000, &CloseShowcase);
        }
        RECT shown{};
        dialog.GetWindowRect(&shown);
        std::printf("ready %ldx%ld\n", shown.right - shown.left, shown.bottom - shown.top);
        std::fflush(stdout);
    });
    dialog.DoModal();
    return 0;
}
