#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vorlik {

// The rules a custom-property name meets before it enters the Custom list, which is the
// working copy of the drawing's custom properties while the properties dialog is open.

enum class CustomNameCheck {
    kNameOk,
    kNameEmpty,
    kNameUnsupportedCharacters,
    kNameDuplicate,
};

constexpr int kNoExcludedRow = -1;

// The lowest row whose name equals candidate without regard to letter case, the excluded row
// skipped; -1 when there is none. Names are compared as they stand, nothing trimmed.
int FindDuplicateName(std::span<const std::wstring> names, std::wstring_view candidate, int excludedRow);

struct CustomNameVerdict {
    CustomNameCheck check;
    std::wstring name;  // the text with white space trimmed from both ends
};

// The full check of a new name: trimmed, judged by the host as a custom summary-information
// key, then looked up among the existing names. The host's judgement comes first, so a name
// both malformed and present is reported as malformed.
CustomNameVerdict CheckCustomPropertyName(std::wstring_view text, std::span<const std::wstring> names);

// The full check without the look-up: trimmed and judged by the host, for a caller that
// finds duplicates its own way. kNameOk says nothing of uniqueness.
CustomNameVerdict CheckCustomPropertyNameForm(std::wstring_view text);

}  // namespace vorlik
