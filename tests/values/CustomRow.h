#pragma once
#include <string>

namespace kxtest {

// A row of the Custom list as the tests write and expect them: row i stands for custom entry i.
struct CustomRow {
    std::wstring name;
    std::wstring value;

    bool operator==(const CustomRow&) const = default;
};

}  // namespace kxtest
