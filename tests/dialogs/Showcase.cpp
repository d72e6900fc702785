// Not a test: shows one page of the properties dialog's pages, hosted in the tests' dialog
// and filled with the sample values, or the Add Custom Property dialog, so that a person (or
// scripts/screenshots) can see them. Usage:
//   dialogs_showcase general | summary | stats | custom | add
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

int PageOf(const wchar_t* scene) {
    if (std::wcscmp(scene, L"summary") == 0) {
        return kxtest::kSummaryPage;
    }
    if (std::wcscmp(scene, L"stats") == 0) {
        return kxtest::kStatsPage;
    }
    if (std::wcscmp(scene, L"custom") == 0) {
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
        std::fputs("usage: dialogs_showcase general | summary | stats | custom | add\n", stderr);
        return 2;
    }
    kxtest::PageHost host;
    kxtest::FillWithSamples(host);
    host.firstPage = page;
    CModalHookScope hook([&](CDialog&) {
        if (page == kxtest::kCustomPage) {
            host.ClickRow(2);
        }
        Ready(host);
    });
    host.DoModal();
    return 0;
}
