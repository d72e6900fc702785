#pragma once
#include <optional>
#include <string>

namespace korvex::app {

// The application's standard output and input: wide text to a console window, UTF-8 to a
// file or pipe.
class Console {
public:
    void line(const std::wstring& text);
    void error(const std::wstring& text);
    // The next line typed or piped in, without its line break; none at the end of input.
    std::optional<std::wstring> readLine();

private:
    std::string m_pending;  // bytes read from a pipe or file beyond the last line
    bool m_ended = false;
};

}  // namespace korvex::app
