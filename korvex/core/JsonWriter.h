#pragma once
#include <string>
#include <string_view>

namespace korvex::json {

// Appends a UTF-8 text as a JSON string: in double quotes, with the quote, the backslash and
// every control character escaped, and every other character written as it is.
void appendQuoted(std::string& out, std::string_view utf8);

}  // namespace korvex::json
