#pragma once

namespace korvex {

// Whether Unicode gives the code point the Default_Ignorable_Code_Point property: a character
// that shows nothing by itself where it is not supported (zero-width spaces and joiners,
// direction marks, variation selectors, fillers, tags), and the code points kept for more of
// them.
bool isDefaultIgnorable(char32_t codePoint);

}  // namespace korvex
