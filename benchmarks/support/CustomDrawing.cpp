/*
 * Makes the benchmarks' numbered properties in two forms, as rows for a list and as the text of a
 * drawing file. Both take their strings from the same two helpers, so equal counts give equal
 * names and values.
 */
#include "benchmarks/support/CustomDrawing.h"

#include "korvex/core/Utf8.h"

namespace kxbench {
namespace {

std::wstring nameOf(int property) {
    return L"Property " + std::to_wstring(property);
}

std::wstring valueOf(int property) {
    return L"Value of property " + std::to_wstring(property);
}

}  // namespace

// count must not be negative: the cast would turn it into a huge size and reserve would throw.
std::vector<CustomRow> customRows(int count) {
    std::vector<CustomRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        rows.push_back({nameOf(i), valueOf(i)});
    }
    return rows;
}

std::string drawingText(int properties, std::size_t commentBytes) {
    std::string comments;
    for (int line = 1; comments.size() < commentBytes; ++line) {
        comments += "Line " + std::to_string(line) + " of the comments, as a long note would run on.\\n";
    }
    comments.resize(commentBytes);
    std::string text =
        "{\n  \"format\": \"korvex-drawing\",\n  \"version\": 1,\n  \"title\": \"Benchmark\",\n"
        "  \"comments\": \"" +
        comments + "\",\n  \"custom\": [";
    for (int i = 1; i <= properties; ++i) {
        // The comma goes before every entry but the first, so zero properties leave an empty
        // array.
        text += std::string(i == 1 ? "" : ",") + "\n    {\"name\": \"" + korvex::toUtf8(nameOf(i)) +
                "\", \"value\": \"" + korvex::toUtf8(valueOf(i)) + "\"}";
    }
    return text + "\n  ]\n}\n";
}

}  // namespace kxbench
