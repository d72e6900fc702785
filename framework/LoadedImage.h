#pragma once
// Whether a module handle still names a mapped image, and which one. Resource libraries
// loaded as data files are not in the loader's module list, so the mapping itself is
// checked; the fingerprint tells a library from another one mapped later at the same
// place. Internal to the framework DLL.
#include <windows.h>

// 0 when hModule does not name a mapped image now.
unsigned long long AfxImageFingerprint(HMODULE hModule);
