#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace korvex::app {

// The application's standard output: wide text to a console window, UTF-8 to a file or pipe.
class Console {
public:
    void line(const std::wstring& text);
    void error(const std::wstring& text);
    // Every line and error written from now on also goes to sink (the main window's
    // history); an empty sink stops the copies.
    void copyTo(std::function<void(const std::wstring&)> sink);

private:
    // Standard output or error. Whether its handle is a console is asked again only when the
    // handle changes: asking costs more than writing a line.
    class Stream {
    public:
        explicit Stream(DWORD which) : m_which(which) {}
        void write(const std::wstring& text);

    private:
        DWORD m_which;  // STD_OUTPUT_HANDLE or STD_ERROR_HANDLE
        HANDLE m_handle = nullptr;
        bool m_console = false;
    };

    Stream m_out{STD_OUTPUT_HANDLE};
    Stream m_error{STD_ERROR_HANDLE};
    std::function<void(const std::wstring&)> m_sink;
};

}  // namespace korvex::app
