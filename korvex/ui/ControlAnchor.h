#pragma once
#include <windows.h>

// How one control follows the growth of its dialog: each share is the percentage of the
// dialog's width (X) or height (Y) gain by which the control moves or grows. 0 leaves the
// control where the template put it; 100 keeps it at its distance from the far edge.
struct ControlAnchor {
    int moveX = 0;
    int moveY = 0;
    int stretchX = 0;
    int stretchY = 0;
};

// The control's rectangle for a dialog that has grown by `growth` since initialisation,
// computed from the control's rectangle at initialisation. The result depends only on the
// total growth, never on the way there, so repeated resizing cannot drift. A share of an
// odd growth is rounded to the nearest pixel; a control never gets a negative size.
RECT AnchoredRect(const RECT& initial, SIZE growth, const ControlAnchor& anchor);

// A rectangle measured at `from` dots per inch as it is at `to`: each edge scaled and rounded
// to the nearest pixel, so rectangles that adjoin still adjoin. A dialog moved to a monitor of
// another scale keeps its initial rectangles this way.
RECT ScaledRect(const RECT& rect, UINT from, UINT to);
