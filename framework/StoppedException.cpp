#include "framework/StoppedException.h"

#include <exception>
#include <string>

#include <windows.h>

void AfxReportStoppedException(const wchar_t* where) noexcept {
    try {
        std::wstring text = L"kxafx: exception stopped in ";
        text += where;
        try {
            throw;
        } catch (const std::exception& e) {
            text += L": ";
            for (const char* c = e.what(); *c; ++c) {
                text += static_cast<wchar_t>(static_cast<unsigned char>(*c));
            }
        } catch (...) {
        }
        text += L"\n";
        OutputDebugStringW(text.c_str());
    } catch (...) {
    }
}
