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

}  // namespace vorlik
