#pragma once
// Mouse input for tests, posted as the mouse would deliver it: through the message loop that
// runs, a dialog's modal loop included.
#include <windows.h>

class CListCtrl;

namespace kxtest {

// Posts a left click (button down, then up) at a point of the window's client area.
void PostClick(HWND window, POINT point);
// Posts a left click at the centre of the window.
void PostClick(HWND window);
// A click on the first cell of a row of the list (with Ctrl held: added to the selection),
// as the mouse gives it, handled before it returns.
void ClickRow(CListCtrl& list, int row, bool control = false);

}  // namespace kxtest
