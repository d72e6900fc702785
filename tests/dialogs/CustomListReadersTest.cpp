// The Custom list keeps its rows itself and shows them owner-data; whoever reads it from
// outside the page still finds every cell: another process sending the list's own item
// messages, and what the list tells its page and assistive technology as the selection and
// the focus move.
#include <gmock/gmock.h>

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/PropDlg.h"
#include "tests/dialogs/PropDlgFixture.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SentMessages.h"
#include "tests/support/TempFolder.h"

namespace {

using vorlik::PropDlg;

// Runs a program and waits for it, answering what it sends this thread's windows meanwhile;
// its exit code, or ~0 when it could not start or ran longer than 30 seconds.
DWORD RunAnswering(std::wstring commandLine) {
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                          &process)) {
        return ~0u;
    }
    ::CloseHandle(process.hThread);
    const ULONGLONG until = ::GetTickCount64() + 30'000;
    DWORD code = ~0u;
    while (::GetTickCount64() < until) {
        if (::MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 100, QS_SENDMESSAGE) == WAIT_OBJECT_0) {
            ::GetExitCodeProcess(process.hProcess, &code);
            break;
        }
        MSG message;
        // Only what is sent: the dialog's own input stays queued for its loop.
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    ::TerminateProcess(process.hProcess, 99);
    ::CloseHandle(process.hProcess);
    return code;
}

std::wstring ReadUtf16(const std::wstring& path) {
    const std::string bytes = kxtest::readBytes(path);
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

// Every row as the page's list keeps it, a line each.
std::wstring RowsOf(const CKxUiEditListCtrl& list) {
    std::wstring rows;
    for (int row = 0; row < list.GetRowCount(); ++row) {
        rows += list.GetCellText(row, 0) + L'\t' + list.GetCellText(row, 1) + L'\n';
    }
    return rows;
}

class CustomListReaders : public kxtest::PropDlgTest {};

TEST_F(CustomListReaders, AnotherProcessReadsEveryCellThroughTheListsOwnMessages) {
    openCopyOf(L"custom-properties.dwg", L"fit-out.dwg");
    const std::wstring output = m_folder.file(L"read.txt");
    run({[&](PropDlg& dialog) {
        const CKxUiEditListCtrl& list = dialog.m_customTab.m_propertyList;
        ASSERT_EQ(12, list.GetRowCount());
        wchar_t window[32];
        swprintf(window, 32, L"%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(list.m_hWnd)));
        const DWORD code = RunAnswering(L"\"" + kxtest::programFolder() + L"dialogs_list_reader.exe\" " + window +
                                        L" 2 \"" + output + L"\"");
        ASSERT_EQ(0u, code);
        const std::wstring read = ReadUtf16(output);
        EXPECT_EQ(RowsOf(list), read);
        EXPECT_THAT(read, testing::HasSubstr(L"\u5099\u8003\t\u5929\u4e95\u9ad8 2.7 m\n"));
        kxtest::Close(dialog, IDCANCEL);
    }});
}

// What the page hears from its list: the item changes of the rows clicked.
struct ItemChange {
    int row;
    UINT newState;
    bool operator==(const ItemChange&) const = default;
};

void PrintTo(const ItemChange& c, std::ostream* out) {
    *out << "row " << c.row << " state " << c.newState;
}

// The events assistive technology gets from the list window.
std::vector<DWORD>* g_events = nullptr;
HWND g_eventWindow = nullptr;

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG, LONG, DWORD, DWORD) {
    if (g_events && window == g_eventWindow) {
        g_events->push_back(event);
    }
}

TEST_F(CustomListReaders, SelectionAndFocusChangesAreToldToThePageAndToAssistiveTechnology) {
    openCopyOf(L"custom-properties.dwg", L"fit-out.dwg");
    std::vector<ItemChange> changes;
    std::vector<DWORD> events;
    HWINEVENTHOOK hook = nullptr;
    std::unique_ptr<kxtest::SentMessages> watch;
    run({[&](PropDlg& dialog) { dialog.m_tab.SetActiveTab(3); },
         [&](PropDlg& dialog) {
             CKxUiEditListCtrl& list = dialog.m_customTab.m_propertyList;
             const HWND listWindow = list.m_hWnd;
             watch = std::make_unique<kxtest::SentMessages>([&, listWindow](const CWPSTRUCT& sent) {
                 if (sent.message != WM_NOTIFY) {
                     return;
                 }
                 const auto* change = reinterpret_cast<const NMLISTVIEW*>(sent.lParam);
                 if (change->hdr.hwndFrom == listWindow && change->hdr.code == LVN_ITEMCHANGED &&
                     (change->uChanged & LVIF_STATE)) {
                     changes.push_back({change->iItem, change->uNewState & (LVIS_SELECTED | LVIS_FOCUSED)});
                 }
             });
             g_events = &events;
             g_eventWindow = listWindow;
             hook = ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTIONWITHIN, nullptr, &RecordEvent,
                                      ::GetCurrentProcessId(), ::GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
             list.SetFocus();
             kxtest::ClickRow(list, 2);
             kxtest::ClickRow(list, 5, true);
         },
         [&](PropDlg& dialog) {
             ::UnhookWinEvent(hook);
             g_events = nullptr;
             watch.reset();
             kxtest::Close(dialog, IDCANCEL);
         }});
    EXPECT_THAT(changes, testing::IsSupersetOf({ItemChange{2, LVIS_SELECTED | LVIS_FOCUSED},
                                                ItemChange{5, LVIS_SELECTED | LVIS_FOCUSED}}));
    // Under Wine the list view raises no selection events for a list of either kind (a plain
    // list measured beside it raised none either); the focus event reaches it as it does from
    // any window.
    EXPECT_THAT(events, testing::Contains(static_cast<DWORD>(EVENT_OBJECT_FOCUS)));
}

}  // namespace
