#include "korvex/ui/ControlAnchor.h"

namespace {

// Rounds half away from zero, so a shrink is the mirror image of a growth.
int Share(int growth, int percent) {
    const long long product = static_cast<long long>(growth) * percent;
    const long long rounded = product >= 0 ? (product + 50) / 100 : (product - 50) / 100;
    return static_cast<int>(rounded);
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
