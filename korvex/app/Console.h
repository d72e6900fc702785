#pragma once
#include <functional>
#include <string>
#include "korvex/app/OutputWriter.h"

namespace korvex::app {

// The application's standard output: wide text to a console window, UTF-8 to a file or pipe,
// written by a writer of its own (OutputWriter) in the order given; all of it is out by the
// time the console is destroyed.
class Console {
public:
    void line(const std::wstring& text);
    void error(const std::wstring& text);
    // Every line and error written from now on also goes to sink (the main window's
    // history); an empty sink stops the copies.
    void copyTo(std::function<void(const std::wstring&)> sink);

private:
    OutputWriter m_writer;
    std::function<void(const std::wstring&)> m_sink;
};

}  // namespace korvex::app
