/*
 * Builds the result in one pass from left to right; the position moves only through the original
 * text, so inserted values are not scanned.
 */
#include "korvex/core/MessageInserts.h"

namespace korvex {
namespace {

bool isDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

}  // namespace

std::wstring withInserts(std::wstring_view text, const std::vector<std::wstring>& values) {
    std::wstring filled;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != L'%' || at + 1 >= text.size() || !isDigit(text[at + 1]) || text[at + 1] == L'0') {
            filled += text[at++];
            continue;
        }
        std::size_t end = at + 2;
        std::size_t number = text[at + 1] - L'0';
        // At most two digits belong to an insert: %123 is insert 12 followed by a 3.
        if (end < text.size() && isDigit(text[end])) {
            number = number * 10 + (text[end++] - L'0');
        }
        if (end < text.size() && text[end] == L'!') {
            const std::size_t close = text.find(L'!', end + 1);
            // Without a closing mark, the ! is ordinary text after the insert.
            if (close != std::wstring_view::npos) {
                end = close + 1;
            }
        }
        // The number is at least 1, because a first digit of 0 was turned away above.
        filled += number <= values.size() ? std::wstring_view(values[number - 1]) : text.substr(at, end - at);
        at = end;
    }
    return filled;
}

}  // namespace korvex
