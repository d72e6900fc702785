#include "values/ColumnWidth.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnWidth, TheNarrowestHoldsTheHeaderTextAndTwentyPixelsScaled) {
    struct Case {
        int textWidth;
        UINT dpi;
        int narrowest;
    };
    for (const Case& c : {
             Case{30, 96, 42},   // the text with its padding
             Case{4, 96, 20},    // a short heading: the least width
             Case{0, 96, 20},    // no heading
             Case{-5, 96, 20},   // a failed measure counts as none
             Case{45, 144, 63},  // text measured at 144 DPI, padding scaled
             Case{4, 144, 30},   // the least width scaled
             Case{4, 192, 40},
         }) {
        EXPECT_EQ(c.narrowest, vorlik::NarrowestColumnWidth(c.textWidth, c.dpi)) << c.textWidth << " at " << c.dpi;
    }
}

TEST(ColumnWidth, AStoredWidthIsShownByItsLow16BitsWithinWhatCanBeSeen) {
    struct Case {
        DWORD stored;
        int narrowest;
        int shown;
    };
    for (const Case& c : {
             Case{120, 42, 120}, Case{0, 42, 42}, Case{1, 42, 42}, Case{42, 42, 42},
             Case{70000, 42, 4464},    // 70000 - 65536: the high bits are not read
             Case{65536 + 1, 42, 42},  // low bits of 1
             Case{65535, 42, 32767},   // the list would read it as -1
             Case{32768, 42, 32767}, Case{32767, 42, 32767}, Case{0xFFFFFFFF, 42, 32767},
             Case{10, 40000, 32767},  // a floor beyond what the list takes
         }) {
        EXPECT_EQ(c.shown, vorlik::ShownColumnWidth(c.stored, c.narrowest)) << c.stored;
    }
}

TEST(ColumnWidth, AGrowingColumnTakesWhatTheListGainsOrLosesDownToTheNarrowest) {
    struct Case {
        int width;
        int fromListWidth;
        int listWidth;
        int grown;
    };
    for (const Case& c : {
             Case{200, 400, 400, 200},      // unchanged
             Case{200, 400, 500, 300},      // the list's growth, all of it
             Case{200, 400, 350, 150},      // and what it loses
             Case{200, 400, 100, 42},       // not below the narrowest
             Case{200, 400, 40000, 32767},  // nor beyond what the list takes
         }) {
        EXPECT_EQ(c.grown, vorlik::GrownColumnWidth(c.width, c.fromListWidth, c.listWidth, 42))
            << c.width << " from " << c.fromListWidth << " to " << c.listWidth;
    }
}

}  // namespace
