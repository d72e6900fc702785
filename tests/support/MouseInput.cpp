/*
 * Posts a press and a release as two messages; the press carries MK_LBUTTON, the release 0 because
 * the button is up by then.
 */
#include "tests/support/MouseInput.h"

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

}  // namespace kxtest
