#include "values/BoundedText.h"

namespace vorlik {
namespace {

constexpr wchar_t kEllipsis = L'\u2026';

bool IsHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// Where the text is cut: before the line break after which line `lines` + 1 would begin, or
// at the character bound; the whole length when neither is reached.
std::size_t CutAt(std::wstring_view text, std::size_t characters, std::size_t lines) {
    std::size_t lineBreaks = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at == characters) {
            return at > 0 && IsHighSurrogate(text[at - 1]) ? at - 1 : at;
        }
        const wchar_t c = text[at];
        if (c == L'\n' || (c == L'\r' && (at + 1 == text.size() || text[at + 1] != L'\n'))) {
            if (++lineBreaks == lines && at + 1 < text.size()) {
                return c == L'\n' && at > 0 && text[at - 1] == L'\r' ? at - 1 : at;
            }
        }
    }
    return text.size();
}

}  // namespace

std::wstring BoundedText(std::wstring_view text, std::size_t characters, std::size_t lines) {
    const std::size_t cut = CutAt(text, characters, lines);
    std::wstring bounded(text.substr(0, cut));
    if (cut < text.size()) {
        bounded.push_back(kEllipsis);
    }
    return bounded;
}

}  // namespace vorlik
