#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace kxbench {

// One custom property of the benchmarks' drawings: "Property i" with "Value of property i".
struct CustomRow {
    std::wstring name;
    std::wstring value;
};

// The custom properties 1 to count, in order.
std::vector<CustomRow> customRows(int count);

// A drawing file's text with those custom properties and comments of commentBytes bytes.
std::string drawingText(int properties, std::size_t commentBytes);

}  // namespace kxbench
