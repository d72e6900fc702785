// Where a dialog opens, without any window: centred on its owner, its size cut to the work
// area and the whole window moved into it.
#include <gtest/gtest.h>

#include <optional>

#include "korvex/ui/DialogPlacement.h"
#include "tests/korvex_ui/RectTables.h"

namespace {

struct Case {
    const char* what;
    SIZE size;
    // Empty for a dialog without an owner; the table then expects it centred on the work area
    // instead.
    std::optional<RECT> owner;
    RECT workArea;
    RECT expected;
};

const RECT kScreen{0, 0, 1280, 1024};
const RECT kOwner{100, 100, 700, 500};  // 600 x 400

class PlacedDialogRectCases : public testing::TestWithParam<Case> {};

// In the first case 600 x 400 less 300 x 200 leaves 300 x 200 of room, half on each side: the left
// edge is 100 + 150 = 250 and the top 100 + 100 = 200.
TEST_P(PlacedDialogRectCases, StaysOnTheWorkArea) {
    const Case& c = GetParam();
    const RECT r = PlacedDialogRect(c.size, c.owner, c.workArea);
    kxtest::ExpectSameRect(c.expected, r);
}

// The two odd cases pin the rounding on either side of zero. Size 50 on 101 leaves 51, so 25 goes
// before. Size 151 on 100 leaves -51: halving that with plain integer division gives -25 and a
// left edge of 175, while the table wants 174. An empty work area shrinks the dialog to nothing at
// its corner.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacedDialogRectCases,
    testing::Values(
        Case{"centred on the owner", {300, 200}, kOwner, kScreen, {250, 200, 550, 400}},
        Case{"centred on the work area without an owner", {300, 200}, std::nullopt, kScreen, {490, 412, 790, 612}},
        Case{"larger than its owner", {800, 500}, kOwner, kScreen, {0, 50, 800, 550}},
        Case{"remembered larger than the work area", {1480, 1164}, kScreen, kScreen, {0, 0, 1280, 1024}},
        Case{"wider only", {1500, 300}, kOwner, kScreen, {0, 150, 1280, 450}},
        Case{"owner past the far edges", {400, 300}, RECT{1000, 800, 1400, 1100}, kScreen, {880, 724, 1280, 1024}},
        Case{"owner past the near edges", {300, 200}, RECT{-500, -400, -100, -100}, kScreen, {0, 0, 300, 200}},
        Case{"work area of a second monitor below a top bar",
             {400, 300},
             std::nullopt,
             {1280, 40, 2560, 1024},
             {1720, 382, 2120, 682}},
        Case{"owner on another monitor than the work area",
             {400, 300},
             kOwner,
             {1280, 0, 2560, 1024},
             {1280, 150, 1680, 450}},
        Case{"odd room rounds toward the top left", {50, 50}, RECT{0, 0, 101, 101}, kScreen, {25, 25, 75, 75}},
        Case{"odd overhang rounds toward the top left",
             {151, 151},
             RECT{200, 200, 300, 300},
             kScreen,
             {174, 174, 325, 325}},
        Case{"an empty work area", {300, 200}, kOwner, {50, 60, 50, 60}, {50, 60, 50, 60}}),
    kxtest::CaseName<Case>);

}  // namespace
