#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vorlik {

// The text as far as a small window can show it sensibly: at most `characters` UTF-16 units
// (never half a surrogate pair) on at most `lines` lines, ended by an ellipsis where it was
// cut. A line ends at CR LF, LF or CR; a break that ends the text begins no line.
std::wstring BoundedText(std::wstring_view text, std::size_t characters, std::size_t lines);

}  // namespace vorlik
