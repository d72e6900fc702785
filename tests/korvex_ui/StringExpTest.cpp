// The string holder: its text comes from the resource search by number.
#include <gmock/gmock.h>

#include "host/KxUiStringExp.h"
#include "tests/support/SampleDialogIds.h"

namespace {

TEST(StringExp, LoadsItsTextByNumberAndAMissingStringIsEmpty) {
    CKxUiStringExp text(L"before");
    EXPECT_TRUE(text.LoadString(IDS_KT_FILE_TYPE));
    EXPECT_EQ(text.GetString(), L"Sample drawing");
    EXPECT_FALSE(text.LoadString(IDS_KT_MISSING));
    EXPECT_EQ(text.GetString(), L"");
}

}  // namespace
