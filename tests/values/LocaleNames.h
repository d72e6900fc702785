#pragma once
#include <windows.h>

// Locales the value texts are checked in, by name so a test reads like what it means.
inline LCID Locale(const wchar_t* name) {
    return LocaleNameToLCID(name, 0);
}
