#include "korvex/core/CustomKeyRule.h"

#include <windows.h>

#include <algorithm>

#include "korvex/core/DefaultIgnorable.h"
#include "korvex/core/TextCompare.h"

namespace korvex {

namespace {

// The code point at the front of text, taken off it. An unpaired surrogate stands for itself.
char32_t takeCodePoint(std::wstring_view& text) {
    if (text.size() > 1 && IS_SURROGATE_PAIR(text[0], text[1])) {
        const char32_t codePoint = 0x10000 + ((static_cast<char32_t>(text[0]) - 0xD800) << 10) + (text[1] - 0xDC00);
        text.remove_prefix(2);
        return codePoint;
    }
    const char32_t unit = text.front();
    text.remove_prefix(1);
    return unit;
}

}  // namespace

bool isRefusedNameCharacter(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool listed = std::ranges::any_of(kRefusedNameCharacters,
                                            [c](wchar_t refused) { return static_cast<char32_t>(refused) == c; });
    return control || listed || isDefaultIgnorable(c);
}

Kx::ErrorStatus customKeyStatus(const std::wstring& name, const SummaryData* summary) {
    if (name.empty()) {
        return Kx::eEmptyName;
    }
    for (std::wstring_view rest = name; !rest.empty();) {
        if (isRefusedNameCharacter(takeCodePoint(rest))) {
            return Kx::eInvalidNameCharacters;
        }
    }
    if (summary != nullptr) {
        for (const CustomEntry& entry : summary->custom) {
            if (equalNoCase(entry.name, name)) {
                return Kx::eDuplicateKey;
            }
        }
    }
    return Kx::eOk;
}

}  // namespace korvex
