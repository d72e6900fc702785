#include "values/ColumnWidth.h"

#include <algorithm>

namespace vorlik {
namespace {

constexpr int kLeastWidth = 20;
// The header leaves room on both sides of its text.
constexpr int kHeaderPadding = 12;
constexpr int kWidestColumn = 0x7FFF;

int Scaled(int pixels, UINT dpi) {
    return ::MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

}  // namespace

int NarrowestColumnWidth(int headerTextWidth, UINT dpi) {
    return std::max(std::max(headerTextWidth, 0) + Scaled(kHeaderPadding, dpi), Scaled(kLeastWidth, dpi));
}

int ShownColumnWidth(DWORD stored, int narrowest) {
    return std::clamp(static_cast<int>(LOWORD(stored)), std::min(narrowest, kWidestColumn), kWidestColumn);
}

int GrownColumnWidth(int width, int fromListWidth, int listWidth, int narrowest) {
    return std::clamp(width + listWidth - fromListWidth, std::min(narrowest, kWidestColumn), kWidestColumn);
}

}  // namespace vorlik
