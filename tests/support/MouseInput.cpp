#include "tests/support/MouseInput.h"

#include "framework/ListCtrl.h"
#include "tests/support/KeyInput.h"

namespace kxtest {

void PostClick(HWND window, POINT point) {
    const LPARAM at = MAKELPARAM(point.x, point.y);
    ::PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(window, WM_LBUTTONUP, 0, at);
}

void PostClick(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    PostClick(window, POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2});
}

void ClickRow(CListCtrl& list, int row, bool control) {
    RECT cell{};
    list.GetSubItemRect(row, 0, LVIR_LABEL, cell);
    const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    if (control) {
        HoldKeys({VK_CONTROL});
    }
    // Sent, not posted: the list view waits for a drag inside its button-down handling.
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | (control ? MK_CONTROL : 0), at);
    list.SendMessage(WM_LBUTTONUP, control ? MK_CONTROL : 0, at);
    HoldKeys({});
}

}  // namespace kxtest
