#include "values/CaseFolding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace vorlik {
namespace {

// The code points first, first + stride, ... (count of them) fold to themselves plus delta.
struct FoldingRun {
    char32_t first;
    std::uint16_t count;
    std::uint8_t stride;
    std::int32_t delta;
};

// Sorted by first code point, the runs apart.
constexpr FoldingRun kFoldingRuns[] = {
#include "CaseFoldingTable.inc"
};

bool IsHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point at the front of text, taken off it.
char32_t TakeCodePoint(std::wstring_view& text) {
    const wchar_t unit = text.front();
    if (IsHighSurrogate(unit) && text.size() > 1 && IsLowSurrogate(text[1])) {
        const char32_t codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[1] - 0xDC00);
        text.remove_prefix(2);
        return codePoint;
    }
    text.remove_prefix(1);
    return unit;
}

}  // namespace

char32_t FoldCase(char32_t codePoint) {
    // Basic Latin, the letters of most names, folds A to Z alone: no search of the table.
    if (codePoint < 0x80) {
        return codePoint >= U'A' && codePoint <= U'Z' ? codePoint + (U'a' - U'A') : codePoint;
    }
    const auto after = std::upper_bound(std::begin(kFoldingRuns), std::end(kFoldingRuns), codePoint,
                                        [](char32_t c, const FoldingRun& run) { return c < run.first; });
    if (after == std::begin(kFoldingRuns)) {
        return codePoint;
    }
    const FoldingRun& run = *std::prev(after);
    const char32_t offset = codePoint - run.first;
    if (offset % run.stride != 0 || offset / run.stride >= run.count) {
        return codePoint;
    }
    return static_cast<char32_t>(static_cast<std::int32_t>(codePoint) + run.delta);
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
    while (!a.empty() && !b.empty()) {
        if (FoldCase(TakeCodePoint(a)) != FoldCase(TakeCodePoint(b))) {
            return false;
        }
    }
    return a.empty() && b.empty();
}

std::size_t FoldedCaseHash(std::wstring_view text) {
    // FNV-1a over the folded code points.
    std::uint64_t hash = 14695981039346656037ull;
    while (!text.empty()) {
        hash = (hash ^ FoldCase(TakeCodePoint(text))) * 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

}  // namespace vorlik
