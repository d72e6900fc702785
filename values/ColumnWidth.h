#pragma once
#include <windows.h>

namespace vorlik {

// The narrowest a Custom column is shown: its header text with the header's padding, so that
// a person can see the column and grab its edge, and never below 20 pixels at 96 DPI, scaled
// to the list's DPI. headerTextWidth is in the list's own pixels.
int NarrowestColumnWidth(int headerTextWidth, UINT dpi);

// The width a remembered column width is shown at: its low 16 bits, as it has always been
// read, but never below `narrowest`, nor beyond the widest the list takes (it reads a width
// as a signed 16-bit figure, so 65535 would ask it to size the column to fit instead).
int ShownColumnWidth(DWORD stored, int narrowest);

// The width of a column that takes all that its list grows or shrinks by: `width` when the
// list was `fromListWidth` wide, changed by as much as the list since, never below `narrowest`.
// Worked out from those two alone, so a list shrunk to the narrowest and grown back gives the
// column its width again.
int GrownColumnWidth(int width, int fromListWidth, int listWidth, int narrowest);

}  // namespace vorlik
