/*
 * Maps both corners of the screen rectangle in one call, which keeps left and right in order under
 * a mirrored parent.
 */
#include "korvex/ui/ChildPlace.h"

RECT ChildPlace(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}
