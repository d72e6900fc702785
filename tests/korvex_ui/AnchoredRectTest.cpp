// The resize rule without any window: a control's rectangle follows from its rectangle at
// initialisation and the dialog's total growth alone, that rectangle taken to the present
// scale first.
#include <gtest/gtest.h>

#include "korvex/ui/ControlAnchor.h"
#include "tests/korvex_ui/RectTables.h"

namespace {

struct Case {
    const char* what;
    // Four percentages of the growth, in the order move x, move y, stretch x, stretch y; {} leaves
    // the rectangle alone.
    ControlAnchor anchor;
    // Total change of the dialog's size since initialisation, negative when it shrank.
    SIZE growth;
    RECT expected;
};

const RECT kInitial{10, 20, 110, 50};  // 100 x 30 at (10, 20)

class AnchoredRectCases : public testing::TestWithParam<Case> {};

TEST_P(AnchoredRectCases, FollowsTheDeclaredShare) {
    const Case& c = GetParam();
    const RECT r = AnchoredRect(kInitial, c.growth, c.anchor);
    kxtest::ExpectSameRect(c.expected, r);
}

// 50 % of 41 is 20.5 and of -41 is -20.5, which round to 21 and -21: left is 10 + 21 = 31 and top
// 20 - 21 = -1. When the dialog shrinks by 150, the width 100 - 150 stops at 0, so right comes to
// rest on left at 10.
INSTANTIATE_TEST_SUITE_P(
    Table, AnchoredRectCases,
    testing::Values(Case{"unanchored", {}, {40, 25}, {10, 20, 110, 50}},
                    Case{"move x only", {100, 0, 0, 0}, {40, 25}, {50, 20, 150, 50}},
                    Case{"move both", {100, 100, 0, 0}, {40, 25}, {50, 45, 150, 75}},
                    Case{"stretch x only", {0, 0, 100, 0}, {40, 25}, {10, 20, 150, 50}},
                    Case{"stretch both", {0, 0, 100, 100}, {40, 25}, {10, 20, 150, 75}},
                    Case{"stretch x, move y", {0, 100, 100, 0}, {40, 25}, {10, 45, 150, 75}},
                    Case{"half of an odd growth rounds", {50, 50, 0, 0}, {41, -41}, {31, -1, 131, 29}},
                    Case{"shrink below the template", {0, 0, 100, 100}, {-30, -10}, {10, 20, 80, 40}},
                    Case{"never a negative size", {0, 0, 100, 100}, {-150, -40}, {10, 20, 10, 20}},
                    Case{"no growth", {100, 100, 100, 100}, {0, 0}, {10, 20, 110, 50}}),
    kxtest::CaseName<Case>);

// The initial rectangles of a dialog that moved to a monitor of another scale.
struct ScaleCase {
    const char* what;
    RECT rect;
    // The scale at which rect was measured; 0 means it is not known, and rect then comes back
    // unchanged.
    UINT from;
    UINT to;
    RECT expected;
};

class ScaledRectCases : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledRectCases, ScalesEveryEdgeToTheNearestPixel) {
    const ScaleCase& c = GetParam();
    const RECT r = ScaledRect(c.rect, c.from, c.to);
    kxtest::ExpectSameRect(c.expected, r);
}

// Edges are scaled one by one, not the size: from 144 to 96 the left edge 10 becomes 6.67, so 7,
// and the right edge 110 becomes 73.33, so 73. The width is then 66, though 100 scaled by itself
// would round to 67.
INSTANTIATE_TEST_SUITE_P(Table, ScaledRectCases,
                         testing::Values(ScaleCase{"same scale", kInitial, 144, 144, kInitial},
                                         ScaleCase{"larger", kInitial, 96, 144, {15, 30, 165, 75}},
                                         ScaleCase{"smaller", kInitial, 144, 96, {7, 13, 73, 33}},
                                         ScaleCase{
                                             "halves round away from zero", {1, -1, 3, -3}, 96, 144, {2, -2, 5, -5}},
                                         ScaleCase{"no scale known", kInitial, 0, 144, kInitial}),
                         kxtest::CaseName<ScaleCase>);

}  // namespace
