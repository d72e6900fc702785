#include "korvex/ui/OwnStrings.h"

#include <windows.h>

// The image base of the module this code is linked into: kxui.dll itself.
extern "C" IMAGE_DOS_HEADER __ImageBase;

std::wstring OwnString(unsigned id) {
    const wchar_t* text = nullptr;
    // A buffer size of 0 asks for a pointer to the read-only resource text itself.
    const int length = LoadStringW(reinterpret_cast<HINSTANCE>(&__ImageBase), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 && text ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

std::wstring OwnStringWith(unsigned id, const std::wstring& insert) {
    std::wstring text = OwnString(id);
    const size_t at = text.find(L"%1");
    if (at != std::wstring::npos) {
        text.replace(at, 2, insert);
    }
    return text;
}
