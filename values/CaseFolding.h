#pragma once
#include <cstddef>
#include <string_view>

// Letter case folded by Unicode's simple case folding, from the character database the build
// reads, so that two texts match or not the same way on every machine, whatever its system's
// own tables or its user's language. Simple folding maps one code point to one: "ß" stays apart
// from "ss", and the Turkish dotted capital I and dotless small i fold to nothing else.

namespace vorlik {

// The code point's simple case folding; itself when it has none.
char32_t FoldCase(char32_t codePoint);

// True when the two texts are equal code point by code point once both are folded. Surrogate
// pairs are decoded first; an unpaired surrogate stands for itself.
bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);

// A hash of the text's folded form, made as it is read: texts for which EqualIgnoringCase
// holds hash alike, so that an index of names can be keyed by the names themselves.
std::size_t FoldedCaseHash(std::wstring_view text);

}  // namespace vorlik
