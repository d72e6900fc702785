#pragma once
#include <windows.h>

// Whether the key was held down when the message being handled was sent: the modifiers that
// go with a key press.
inline bool KeyDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}
