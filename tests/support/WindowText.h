#pragma once
#include <windows.h>

#include <string>

namespace kxtest {

// The window's text, as it stands.
std::wstring TextOf(HWND window);

}  // namespace kxtest
