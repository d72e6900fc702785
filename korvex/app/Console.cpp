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
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, text.c_str(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const std::string bytes = toUtf8(text);
    WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring withoutCarriageReturn(std::wstring text) {
    if (!text.empty() && text.back() == L'\r') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void Console::line(const std::wstring& text) { writeTo(STD_OUTPUT_HANDLE, text + L"\r\n"); }

void Console::error(const std::wstring& text) { writeTo(STD_ERROR_HANDLE, text + L"\r\n"); }

std::optional<std::wstring> Console::readLine() {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (in != nullptr && in != INVALID_HANDLE_VALUE && GetConsoleMode(in, &mode)) {
        wchar_t buffer[1024];
        DWORD got = 0;
        if (!ReadConsoleW(in, buffer, static_cast<DWORD>(std::size(buffer)), &got, nullptr) || got == 0) {
            return std::nullopt;
        }
        std::wstring text(buffer, got);
        while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) {
            text.pop_back();
        }
        return text;
    }
    for (;;) {
        if (const auto end = m_pending.find('\n'); end != std::string::npos) {
            const std::string bytes = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return withoutCarriageReturn(fromUtf8(bytes).value_or(L"\xFFFD"));
        }
        char buffer[4096];
        DWORD got = 0;
        if (m_ended || in == nullptr || in == INVALID_HANDLE_VALUE ||
            !ReadFile(in, buffer, sizeof buffer, &got, nullptr) || got == 0) {
            m_ended = true;
            if (m_pending.empty()) {
                return std::nullopt;
            }
            const std::string bytes = std::move(m_pending);
            m_pending.clear();
            return withoutCarriageReturn(fromUtf8(bytes).value_or(L"\xFFFD"));
        }
        m_pending.append(buffer, got);
    }
}

}  // namespace korvex::app
