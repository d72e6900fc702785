#pragma once
// Marks the failures that a helper which asserts reports with the line that called it; the
// helper takes a `std::source_location caller = std::source_location::current()` argument.
#include <gtest/gtest.h>

#include <source_location>

namespace kxtest {

class CallerTrace {
public:
    explicit CallerTrace(const std::source_location& caller)
        : m_trace(caller.file_name(), static_cast<int>(caller.line()), "called from here") {}

private:
    testing::ScopedTrace m_trace;
};

}  // namespace kxtest
