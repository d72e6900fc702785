#pragma once
#include <string>
#include <string_view>
#include "host/KxStatus.h"
#include "korvex/core/DrawingData.h"

namespace korvex {

// The characters a custom summary-information name may not contain, besides every control
// character (U+0000 to U+001F and U+007F to U+009F) and every default-ignorable code point
// (isDefaultIgnorable): those show nothing, so a name holding one would look like another name
// and still count as a name of its own. The resource library's name-error text (IDS_NAME_ERROR_TEXT)
// tells the user the same set, the invisible ones as such; keep the two together.
inline constexpr std::wstring_view kRefusedNameCharacters = L"<>/\\\":;?*|=`";

bool isRefusedNameCharacter(char32_t c);

// How kxdbValidateCustomSummaryInfoKey judges name as a new custom name: empty, holding a
// refused character, taken already in summary (without regard to letter case; not looked for
// without one), or eOk.
Kx::ErrorStatus customKeyStatus(const std::wstring& name, const SummaryData* summary);

}  // namespace korvex
