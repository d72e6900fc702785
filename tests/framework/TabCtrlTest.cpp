// The tab control wrapper: a tab's label comes back whole at any length.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "framework/TabCtrl.h"

namespace {

TEST(TabCtrl, ItemTextOfAnyLengthComesBackWhole) {
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.CreateEx(0, WC_TABCONTROLW, L"", WS_POPUP, RECT{0, 0, 400, 200}, nullptr, 0));
    // Around the first guess at a label's length, beyond the old 260 characters, and far
    // beyond any guess.
    const std::wstring labels[] = {L"",
                                   L"General",
                                   std::wstring(62, L'a'),
                                   std::wstring(63, L'b'),
                                   std::wstring(260, L'c'),
                                   std::wstring(1000, L'd'),
                                   std::wstring(300000, L'e')};
    const int count = static_cast<int>(std::size(labels));
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(tabs.InsertItem(i, labels[i]), i);
    }
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabs.GetItemText(i), labels[i]);
    }
    EXPECT_EQ(tabs.GetItemText(count), L"");
}

}  // namespace
