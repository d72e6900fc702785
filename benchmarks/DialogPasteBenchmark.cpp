// What a paste of 10,000 lines costs the Custom page of a drawing with 10,000 custom
// properties: from Ctrl+V in the list, every line's name checked and looked up among the rows
// and the 10,000 new rows appended, until the dialog is painted and idle again. The baseline
// adds the same 10,000 rows to the same list through the list's own insert (an item message and
// a text message a row, with its drawing off), the least that adding them takes.
//   bench_dialog_paste [--runs N]
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "benchmarks/support/CustomDrawing.h"
#include "benchmarks/support/DialogBenchmark.h"
#include "benchmarks/support/PropertiesDialogRun.h"
#include "benchmarks/support/Settle.h"
#include "benchmarks/support/SideBySide.h"
#include "framework/ClipboardText.h"
#include "framework/Dialog.h"
#include "resources/resource.h"

namespace {

constexpr double kGoal = 1.2;

struct WindowDeleter {
    void operator()(HWND window) const noexcept { ::DestroyWindow(window); }
};
using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;
constexpr int kRows = 10'000;

// The pasted rows: names the drawing does not have, so that every one is appended.
std::vector<kxbench::CustomRow> pastedRows() {
    std::vector<kxbench::CustomRow> rows = kxbench::customRows(kRows);
    for (kxbench::CustomRow& row : rows) {
        row.name = L"Pasted " + row.name;
    }
    return rows;
}

// The rows as a spreadsheet's two columns give them; none of their texts needs quotes.
std::wstring linesOf(const std::vector<kxbench::CustomRow>& rows) {
    std::wstring text;
    for (const kxbench::CustomRow& row : rows) {
        text += row.name + L'\t' + row.value + L"\r\n";
    }
    return text;
}

// Runs the dialog on the drawing of 10,000 rows, times `add` on its list until the dialog is
// painted and idle, and checks that the list then has the 20,000 rows.
double adding(kxbench::ModuleSession& session, const std::function<void(HWND list)>& add) {
    double added = -1;
    int rows = -1;
    kxbench::RunPropertiesDialog(session, [&](CDialog& dialog) {
        const HWND list = kxbench::ShownPageControl(dialog.GetSafeHwnd(), IDC_CUSTOM_LIST);
        if (list) {
            added = kxbench::millisecondsOf([&] {
                add(list);
                kxbench::PaintAndSettle(dialog.GetSafeHwnd());
            });
            rows = ListView_GetItemCount(list);
        }
        dialog.EndDialog(IDCANCEL);
    });
    if (added < 0 || rows != 2 * kRows) {
        throw std::runtime_error("the list has " + std::to_string(rows) + " rows, not " + std::to_string(2 * kRows));
    }
    return added;
}

void inserting(HWND list, const std::vector<kxbench::CustomRow>& rows) {
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (const kxbench::CustomRow& row : rows) {
        const int at = ListView_GetItemCount(list);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = at;
        item.pszText = const_cast<wchar_t*>(row.name.c_str());
        ListView_InsertItem(list, &item);
        ListView_SetItemText(list, at, 1, const_cast<wchar_t*>(row.value.c_str()));
    }
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

// Ctrl+V as the list gets it from the keyboard.
void pasting(HWND list) {
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    ::SendMessageW(list, WM_KEYDOWN, 'V', 1);
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
}

}  // namespace

int main(int argc, char** argv) {
    return kxbench::RunDialogBenchmark("dialog paste", argc, argv, [](int rounds, kxbench::Report& report) {
        kxbench::ModuleSession session;
        kxbench::OpenOnCustomPage(session);
        session.openDrawing(kRows);
        const std::vector<kxbench::CustomRow> rows = pastedRows();
        const std::wstring lines = linesOf(rows);
        kxbench::SideBySide bench;
        const std::string baseline = "insert 10,000 rows into 10,000 (baseline)";
        const std::string paste = "paste 10,000 lines into 10,000 rows";
        bench.add(baseline, [&] { return adding(session, [&](HWND list) { inserting(list, rows); }); });
        // What another program put on the clipboard before, owned by a window of its own.
        const OwnedWindow owner(::CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                                  ::GetModuleHandleW(nullptr), nullptr));
        bench.add(paste, [&] {
            // Not timed.
            if (!AfxSetClipboardText(owner.get(), lines)) {
                throw std::runtime_error("the clipboard could not be had");
            }
            return adding(session, &pasting);
        });
        bench.run(rounds);
        report.measured(baseline, bench[baseline]);
        report.measured(paste, bench[paste], bench[baseline]);
        report.atMost("paste 10,000 lines, to inserting the same rows", bench[paste].median / bench[baseline].median,
                      kGoal);
    });
}
