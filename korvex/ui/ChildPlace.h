#pragma once
#include <windows.h>

// Where a child window lies, in its parent's client coordinates.
RECT ChildPlace(HWND child);
