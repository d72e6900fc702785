#include "values/FileSizeText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/values/CurrentResourceLibrary.h"

namespace vorlik {
namespace {

struct SizeCase {
    const wchar_t* locale;
    std::uint64_t bytes;
    const wchar_t* text;
};

class FileSizeText : public testing::TestWithParam<SizeCase> {};

TEST_P(FileSizeText, ShowsTheAmountAndTheGroupedByteCount) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(std::wstring(c.text), FormatFileSize(c.bytes, c.locale)) << c.bytes << " bytes";
}

// 1048575 bytes are 1023.999 KB, which three significant digits turn into 1,020.00; one byte more
// changes the unit to MB. 4294967296 is the first count that needs more than 32 bits, and its 4096
// MB show as 4,100.00.
INSTANTIATE_TEST_SUITE_P(Sizes, FileSizeText,
                         testing::Values(SizeCase{L"en-US", 0, L".00 KB (0 bytes)"},
                                         SizeCase{L"en-US", 150000, L"146.00 KB (150,000 bytes)"},
                                         SizeCase{L"en-US", 1048575, L"1,020.00 KB (1,048,575 bytes)"},
                                         SizeCase{L"en-US", 1048576, L"1.00 MB (1,048,576 bytes)"},
                                         SizeCase{L"en-US", 3000000000u, L"2,860.00 MB (3,000,000,000 bytes)"},
                                         SizeCase{L"en-US", 4294967296u, L"4,100.00 MB (4,294,967,296 bytes)"},
                                         SizeCase{L"en-US", 5000000000u, L"4,770.00 MB (5,000,000,000 bytes)"},
                                         SizeCase{L"de-DE", 5000000000u, L"4.770,00 MB (5.000.000.000 bytes)"},
                                         SizeCase{L"de-DE", 150000, L"146,00 KB (150.000 bytes)"},
                                         SizeCase{L"hi-IN", 3000000000u, L"2,860.00 MB (3,000,000,000 bytes)"}));

TEST(FileSizeText, AMissingFormatStringGivesTheEmptyText) {
    const kxtest::CurrentResourceLibrary altered(kxtest::kAlteredStrings);
    ASSERT_TRUE(altered.loaded());
    EXPECT_EQ(L"", FormatFileSize(5000000000u, L"en-US"));
    EXPECT_EQ(L"146.00 KB (150,000 bytes)", FormatFileSize(150000, L"en-US"));
}

}  // namespace
}  // namespace vorlik
