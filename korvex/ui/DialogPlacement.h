#pragma once
#include <windows.h>

#include <optional>

// Where a top-level dialog opens. `size` is the window size it asks for (its template's, or
// the size it remembers), `owner` the window rectangle of the owner it is centred on (none:
// it has no owner to be seen), `workArea` the work area of the monitor it opens on.
//
// The size is cut to the work area; the window is centred on the owner (on the work area
// without one) and then moved wholly into the work area, so that its title bar and its
// sizing edges can always be reached, whatever size was remembered or wherever the owner is.
RECT PlacedDialogRect(SIZE size, const std::optional<RECT>& owner, const RECT& workArea);
