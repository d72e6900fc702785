#include "korvex/core/DefaultIgnorable.h"

#include <algorithm>
#include <iterator>

namespace korvex {
namespace {

// The code points first to last, both included.
struct IgnorableRange {
    char32_t first;
    char32_t last;
};

// Unicode's own data (Debian's unicode-data), turned into a table at build time.
constexpr IgnorableRange kIgnorableRanges[] = {
#include "DefaultIgnorableTable.inc"
};

// The search below needs each range in order within itself and the ranges in order and apart.
static_assert(std::ranges::all_of(kIgnorableRanges, [](const IgnorableRange& r) { return r.first <= r.last; }));
static_assert(std::ranges::adjacent_find(kIgnorableRanges, [](const IgnorableRange& a, const IgnorableRange& b) {
                  return b.first <= a.last;
              }) == std::end(kIgnorableRanges));

}  // namespace

bool isDefaultIgnorable(char32_t codePoint) {
    const auto after = std::upper_bound(std::begin(kIgnorableRanges), std::end(kIgnorableRanges), codePoint,
                                        [](char32_t c, const IgnorableRange& range) { return c < range.first; });
    return after != std::begin(kIgnorableRanges) && codePoint <= std::prev(after)->last;
}

}  // namespace korvex
