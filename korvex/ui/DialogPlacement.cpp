#include "korvex/ui/DialogPlacement.h"

#include <algorithm>

namespace {

// The start of a span of `length` centred on [from, to), then moved into [low, high), the
// near edge winning when it does not fit. An odd pixel left over rounds toward the near edge.
LONG Placed(LONG from, LONG to, LONG length, LONG low, LONG high) {
    const long long centred = from + ((static_cast<long long>(to) - from - length) >> 1);
    return static_cast<LONG>(std::max<long long>(low, std::min<long long>(centred, 0LL + high - length)));
}

}  // namespace

RECT PlacedDialogRect(SIZE size, const std::optional<RECT>& owner, const RECT& workArea) {
    const LONG width = std::clamp<LONG>(size.cx, 0, std::max<LONG>(workArea.right - workArea.left, 0));
    const LONG height = std::clamp<LONG>(size.cy, 0, std::max<LONG>(workArea.bottom - workArea.top, 0));
    const RECT& centre = owner ? *owner : workArea;
    RECT placed;
    placed.left = Placed(centre.left, centre.right, width, workArea.left, workArea.right);
    placed.top = Placed(centre.top, centre.bottom, height, workArea.top, workArea.bottom);
    placed.right = placed.left + width;
    placed.bottom = placed.top + height;
    return placed;
}
