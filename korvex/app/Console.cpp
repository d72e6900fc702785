/*
 * Writes each text with a line break to a standard handle, then hands the sink the same text
 * without the break.
 */
#include "korvex/app/Console.h"

#include <windows.h>
#include "korvex/core/Utf8.h"

namespace korvex::app {
namespace {

void writeTo(DWORD which, const std::wstring& text) {
    const HANDLE out = GetStdHandle(which);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD mode = 0;
    DWORD written = 0;
    // GetConsoleMode succeeds only on a console handle, which tells a console from a file or pipe.
    // WriteConsoleW fails on redirected output, so that gets UTF-8 bytes instead.
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, text.c_str(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const std::string bytes = toUtf8(text);
    WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void Console::line(const std::wstring& text) {
    writeTo(STD_OUTPUT_HANDLE, text + L"\r\n");
    if (m_sink) {
        m_sink(text);
    }
}

void Console::error(const std::wstring& text) {
    writeTo(STD_ERROR_HANDLE, text + L"\r\n");
    if (m_sink) {
        m_sink(text);
    }
}

void Console::copyTo(std::function<void(const std::wstring&)> sink) {
    m_sink = std::move(sink);
}

}  // namespace korvex::app
