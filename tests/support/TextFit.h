#pragma once
// Whether the texts of a dialog's controls fit them, measured with each control's own font
// as the control draws it.
#include <windows.h>

#include <string>
#include <vector>

namespace kxtest {

// One line for every direct child of the window whose text its control cuts: a label that
// wraps below its bottom edge or holds a word wider than itself, a button, check box or
// group box too narrow or too low for its caption, a one-line edit too low for a line. Edits
// and read-only edits are not measured sideways: they scroll.
std::vector<std::wstring> CutTexts(HWND window);

}  // namespace kxtest
