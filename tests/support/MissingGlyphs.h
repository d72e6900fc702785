#pragma once
// Whether a control's font draws a text, or shows boxes for some of its characters.
#include <windows.h>

#include <string>

namespace kxtest {

// The characters of text that the control draws as the missing-glyph box, as "U+5099 U+8003";
// empty when it draws every one. Each character is drawn in the control's font as the control
// draws its text, so a face that the system links to the font counts, as it does on screen,
// and compared with the drawing of a character that no font has.
std::string MissingGlyphs(HWND control, const std::wstring& text);

}  // namespace kxtest
