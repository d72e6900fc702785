#pragma once
// Keyboard input for tests, posted as the keyboard would deliver it: through the message
// loop that runs, a dialog's modal loop included.
#include <windows.h>

#include <initializer_list>
#include <string>

namespace kxtest {

// Sets which keys count as held down (VK_CONTROL, VK_SHIFT, ...); every other key is up.
void HoldKeys(std::initializer_list<int> keys);
// Posts a key press (down, then up) to the window.
void PostKey(HWND window, WPARAM key);
// Posts a press of a key that comes as a system key (WM_SYSKEYDOWN, then up), as F10 does.
void PostSystemKey(HWND window, WPARAM key);
// Holds the keys (as HoldKeys, until it is called again) and posts a key press to the window.
void PostKeyHolding(HWND window, std::initializer_list<int> held, WPARAM key);
// Posts the characters of the text to the window.
void PostText(HWND window, const std::wstring& text);
// Posts the character of a key pressed with Alt held, as a mnemonic reaches the window.
void PostAltChar(HWND window, wchar_t c);

}  // namespace kxtest
