// A cell of the Custom list whose text the list cuts off shows its whole text in a tooltip
// while the pointer rests on it; a text beyond what a tooltip shows sensibly is shown to a
// bound with an ellipsis; a cell shown whole has no tooltip.
#include <gmock/gmock.h>

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/dialogs/PageHost.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/PendingMessages.h"

namespace kxtest {
namespace {

using kxtest::RunSteps;

const std::wstring kLong = L"Harbour Works for the Port Authority, quay 4, berths 11 to 14, north side";
const std::wstring kLines = L"first line\r\nsecond line";
const std::wstring kVeryLong(5000, L'x');

BOOL CALLBACK FindShownTip(HWND window, LPARAM found) {
    wchar_t kind[32] = {};
    ::GetClassNameW(window, kind, 32);
    if (std::wstring_view(kind) == TOOLTIPS_CLASSW && ::IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// The text of the tooltip this thread shows, if it shows one.
std::optional<std::wstring> ShownTip() {
    HWND tip = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindShownTip, reinterpret_cast<LPARAM>(&tip));
    if (!tip) {
        return std::nullopt;
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    if (!::SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
        return std::nullopt;
    }
    std::vector<wchar_t> text(8192);
    tool.lpszText = text.data();
    ::SendMessageW(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    return std::wstring(text.data());
}

// The pointer comes to rest on the middle of the cell, as the mouse brings it there.
void RestOn(const CListCtrl& list, int row, int column) {
    RECT cell{};
    list.GetSubItemRect(row, column, LVIR_LABEL, cell);
    POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    const LPARAM client = MAKELPARAM(at.x, at.y);
    list.ClientToScreen(&at);
    ::SetCursorPos(at.x, at.y);
    list.SendMessage(WM_MOUSEMOVE, 0, client);
}

struct TipCase {
    const char* what;
    int row;
    int column;
    std::optional<std::wstring> tip;
};

TEST_F(DialogTest, ACutCellShowsItsWholeTextInATooltipWhereThePointerRests) {
    PageHost host;
    host.rows = {{L"Client", kLong},
                 {L"Phase", L"2"},
                 {L"Notes", kLines},
                 {L"A name far too long for its narrow column", L""},
                 {L"Log", kVeryLong}};
    host.firstPage = kCustomPage;
    const std::vector<TipCase> cases = {
        {"a value cut off", 0, 1, kLong},
        {"a value shown whole", 1, 1, std::nullopt},
        {"a name shown whole", 1, 0, std::nullopt},
        {"a value of two lines, shown on one", 2, 1, kLines},
        {"a name cut off", 3, 0, L"A name far too long for its narrow column"},
        {"a text too long for a tooltip", 4, 1, std::wstring(1000, L'x') + L"\u2026"},
    };
    RunSteps(host, {[&] {
                 // Time for the tooltip to come, several times over.
                 const unsigned wait = 4 * ::GetDoubleClickTime();
                 for (const TipCase& c : cases) {
                     SCOPED_TRACE(c.what);
                     RestOn(host.m_custom.m_propertyList, c.row, c.column);
                     if (c.tip) {
                         EXPECT_TRUE(kxtest::PumpUntil([&] { return ShownTip() == c.tip; }, wait))
                             << testing::PrintToString(ShownTip());
                     } else {
                         kxtest::PumpUntil([] { return false; }, ::GetDoubleClickTime() * 2);
                         EXPECT_EQ(ShownTip(), std::nullopt);
                     }
                 }
                 host.EndDialog(IDOK);
             }});
}

}  // namespace
}  // namespace kxtest
