#pragma once
// What the tables of the layout rules share: a rectangle compared edge by edge, and each
// case named after its description.
#include <windows.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace kxtest {

inline void ExpectSameRect(const RECT& expected, const RECT& actual) {
    EXPECT_EQ(expected.left, actual.left);
    EXPECT_EQ(expected.top, actual.top);
    EXPECT_EQ(expected.right, actual.right);
    EXPECT_EQ(expected.bottom, actual.bottom);
}

// The case's `what`, with every character that a test name cannot hold as '_'.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

}  // namespace kxtest
