#pragma once
#include <windows.h>

#include "module/LibraryHandle.h"

namespace kxtest {

// The built resource library, with the module's English strings.
inline constexpr wchar_t kModuleStrings[] = L"vorlikRes.dll";
// A stand-in for it in which most strings are missing and some format strings do not match
// what the value texts give them (AlteredStrings.rc).
inline constexpr wchar_t kAlteredStrings[] = L"vorlikResAlteredStrings.dll";

// While it lives, a resource library beside the test program is the UI framework's current
// resource handle, mapped as the module maps its own: data and image resources only. The
// previous handle is put back at the end. The test program has no string table of its own,
// so a string the library lacks is missing.
class CurrentResourceLibrary {
public:
    explicit CurrentResourceLibrary(const wchar_t* fileName);
    ~CurrentResourceLibrary();
    CurrentResourceLibrary(const CurrentResourceLibrary&) = delete;
    CurrentResourceLibrary& operator=(const CurrentResourceLibrary&) = delete;

    bool loaded() const { return m_library != nullptr; }

private:
    vorlik::LibraryHandle m_library;
    HINSTANCE m_previous;
};

}  // namespace kxtest
