#include "benchmarks/support/ListSelection.h"

#include <commctrl.h>

#include <cstddef>
#include "benchmarks/support/Settle.h"
#include "tests/support/KeyInput.h"

namespace kxbench {

void SelectToEnd(HWND list, int from) {
    ::SetFocus(list);
    ListView_EnsureVisible(list, from, FALSE);
    ListView_SetItemState(list, from, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    ListView_SetSelectionMark(list, from);
    // The list view draws every row it selects again as it goes (36 us a row here, 3.6 s for
    // 100,000): not what is measured, and drawn once at the end instead.
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    kxtest::HoldKeys({VK_SHIFT});
    kxtest::PostKey(list, VK_END);
    SettleQueue();
    kxtest::HoldKeys({});
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

void DeleteSelectedRows(HWND list, std::vector<CustomRow>& rows) {
    std::vector<bool> selected(rows.size());
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row != -1;
         row = ListView_GetNextItem(list, row, LVNI_SELECTED)) {
        selected[static_cast<std::size_t>(row)] = true;
    }
    std::size_t kept = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (selected[row]) {
            continue;
        }
        if (kept != row) {
            rows[kept] = std::move(rows[row]);
        }
        ++kept;
    }
    rows.resize(kept);
    // Every row's state changes: drawn once, after them all.
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemCountEx(list, static_cast<int>(rows.size()), LVSICF_NOSCROLL);
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

}  // namespace kxbench
