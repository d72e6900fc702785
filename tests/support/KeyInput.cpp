#include "tests/support/KeyInput.h"

namespace kxtest {

void HoldKeys(std::initializer_list<int> keys) {
    BYTE state[256] = {};
    for (int key : keys) {
        state[key & 0xFF] = 0x80;
    }
    ::SetKeyboardState(state);
}

void PostKey(HWND window, WPARAM key) {
    // The lParam packs a repeat count of 1 with the scan code from bit 16; bits 30 and 31 mark the
    // release.
    const UINT scan = ::MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    ::PostMessageW(window, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
    ::PostMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
}

void PostSystemKey(HWND window, WPARAM key) {
    const UINT scan = ::MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    ::PostMessageW(window, WM_SYSKEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
    ::PostMessageW(window, WM_SYSKEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
}

void PostKeyHolding(HWND window, std::initializer_list<int> held, WPARAM key) {
    HoldKeys(held);
    PostKey(window, key);
}

void PostText(HWND window, const std::wstring& text) {
    for (wchar_t c : text) {
        ::PostMessageW(window, WM_CHAR, c, 1);
    }
}

void PostAltChar(HWND window, wchar_t c) {
    // Bit 29 tells the window that Alt is down.
    const LPARAM altDown = 1 << 29;
    ::PostMessageW(window, WM_SYSCHAR, c, 1 | altDown);
}

}  // namespace kxtest
