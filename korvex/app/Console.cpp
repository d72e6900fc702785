/*
 * Passes each text to the writer with a line break added, and to the sink, when one is set,
 * without it.
 */
#include "korvex/app/Console.h"

namespace korvex::app {

void Console::line(const std::wstring& text) {
    m_writer.write(STD_OUTPUT_HANDLE, text + L"\r\n");
    if (m_sink) {
        m_sink(text);
    }
}

void Console::error(const std::wstring& text) {
    m_writer.write(STD_ERROR_HANDLE, text + L"\r\n");
    if (m_sink) {
        m_sink(text);
    }
}

void Console::copyTo(std::function<void(const std::wstring&)> sink) {
    m_sink = std::move(sink);
}

}  // namespace korvex::app
