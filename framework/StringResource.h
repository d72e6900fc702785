#pragma once
// Strings of the string tables, by number. A missing string is the empty text.
#include <string>

#include "framework/AfxApi.h"
#include <windows.h>

// String nID of the first source of the resource search that has it.
AFX_API std::wstring AfxLoadString(UINT nID);
// String nID of one module (a library loaded as a data file included).
AFX_API std::wstring AfxLoadStringFrom(HINSTANCE hInstance, UINT nID);
