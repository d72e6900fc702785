#include "korvex/app/Console.h"

#include "korvex/core/Utf8.h"

namespace korvex::app {

void Console::Stream::write(const std::wstring& text) {
    const HANDLE out = GetStdHandle(m_which);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) {
        return;
    }
    if (out != m_handle) {
        DWORD mode = 0;
        m_handle = out;
        m_console = GetConsoleMode(out, &mode) != FALSE;
    }
    DWORD written = 0;
    if (m_console) {
        WriteConsoleW(out, text.c_str(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const std::string bytes = toUtf8(text);
    WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void Console::line(const std::wstring& text) {
    m_out.write(text + L"\r\n");
    if (m_sink) {
        m_sink(text);
    }
}

void Console::error(const std::wstring& text) {
    m_error.write(text + L"\r\n");
    if (m_sink) {
        m_sink(text);
    }
}

void Console::copyTo(std::function<void(const std::wstring&)> sink) {
    m_sink = std::move(sink);
}

}  // namespace korvex::app
