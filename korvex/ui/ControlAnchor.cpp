#include "korvex/ui/ControlAnchor.h"

namespace {

// Rounds half away from zero, so a shrink is the mirror image of a growth.
int Share(int growth, int percent) {
    const long long product = static_cast<long long>(growth) * percent;
    // Integer division cuts toward zero, so the half carries the product's sign: growth 5 at 50
    // percent gives (250 + 50) / 100 = 3, and -5 gives -3.
    const long long rounded = product >= 0 ? (product + 50) / 100 : (product - 50) / 100;
    return static_cast<int>(rounded);
}

// Rounds half away from zero, as Share does.
LONG Scaled(LONG value, UINT from, UINT to) {
    const long long product = static_cast<long long>(value) * to;
    const long long half = from / 2;
    return static_cast<LONG>(product >= 0 ? (product + half) / from : (product - half) / from);
}

}  // namespace

RECT AnchoredRect(const RECT& initial, SIZE growth, const ControlAnchor& anchor) {
    const int width = initial.right - initial.left + Share(growth.cx, anchor.stretchX);
    const int height = initial.bottom - initial.top + Share(growth.cy, anchor.stretchY);
    RECT result;
    result.left = initial.left + Share(growth.cx, anchor.moveX);
    result.top = initial.top + Share(growth.cy, anchor.moveY);
    result.right = result.left + (width > 0 ? width : 0);
    result.bottom = result.top + (height > 0 ? height : 0);
    return result;
}

RECT ScaledRect(const RECT& rect, UINT from, UINT to) {
    if (from == 0 || from == to) {
        return rect;
    }
    return RECT{Scaled(rect.left, from, to), Scaled(rect.top, from, to), Scaled(rect.right, from, to),
                Scaled(rect.bottom, from, to)};
}
