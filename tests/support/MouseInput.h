#pragma once
// Mouse input for tests, posted as the mouse would deliver it: through the message loop that
// runs, a dialog's modal loop included.
#include <windows.h>

namespace kxtest {

// Posts a left click (button down, then up) at a point of the window's client area.
void PostClick(HWND window, POINT point);
// Posts a left click at the centre of the window.
void PostClick(HWND window);

}  // namespace kxtest
