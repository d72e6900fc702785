#pragma once
// Whether the texts of a window's labels and buttons fit their controls: each text measured
// with its control's own font, as the control draws it, at the control's scale.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace kxtest {

// A label or button whose text needs more room than its control gives it.
struct ClippedText {
    int controlId;
    std::wstring text;
    SIZE needed;     // the text with what the control draws beside it (a check box, a frame)
    SIZE available;  // the control's client area
};

void PrintTo(const ClippedText& clipped, std::ostream* out);

// Every static text and button among the window's descendants (pages included, shown or
// not) whose text does not fit. A static that wraps may take more lines, as long as they fit
// its height; one that shortens its text with an ellipsis is never clipped; a static of
// another kind (a frame, an icon) has no text to fit.
std::vector<ClippedText> ClippedTexts(HWND window);

}  // namespace kxtest
