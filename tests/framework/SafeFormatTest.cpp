/*
 * Tables and plain tests pin down a wide-character formatter that checks its format string against
 * the arguments. The first table asks AfxFormatMatches alone whether a format fits a list of
 * argument kinds, so it needs no real arguments. The second renders one fixed integer through
 * AfxFormatTextN. The plain tests then pass mixed arguments to AfxFormatTextN and show that a
 * format which does not fit them gives empty text, not partial output. No state is shared, so the
 * tests can run in any order.
 */
#include "framework/SafeFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using K = AfxFormatKind;

// kinds has one entry per argument in call order. %% takes no argument, so "100%% sure" matches
// the empty list.
struct MatchCase {
    const wchar_t* format;
    std::vector<AfxFormatKind> kinds;
    bool matches;
};

class FormatMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(FormatMatchTest, ChecksConversionsAgainstTheArgumentKinds) {
    const MatchCase& c = GetParam();
    // By default the parameterized test's name holds only the row's index, so the message adds the
    // format itself.
    EXPECT_EQ(AfxFormatMatches(c.format, c.kinds), c.matches) << testing::PrintToString(std::wstring(c.format));
}

// Int32 and Long are separate kinds although both are 32 bits wide on Windows: %ld refuses Int32
// and %d refuses Long. Flags that printf leaves undefined for a conversion, as in %#d and %05s,
// are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatMatchTest,
    testing::Values(MatchCase{L"no conversions", {}, true}, MatchCase{L"100%% sure", {}, true},
                    MatchCase{L"%s Properties", {K::Text}, true}, MatchCase{L"%ls", {K::Text}, true},
                    MatchCase{L"%-20.5s|", {K::Text}, true}, MatchCase{L"%s MB (%s bytes)", {K::Text, K::Text}, true},
                    MatchCase{L"%d hours %d minutes", {K::Int32, K::Int32}, true},
                    MatchCase{L"%+05d %u %x %#X %o", {K::Int32, K::Int32, K::Int32, K::Int32, K::Int32}, true},
                    MatchCase{L"%ld %lu %#lx", {K::Long, K::Long, K::Long}, true},
                    MatchCase{L"%lld %I64u", {K::Int64, K::Int64}, true},
                    // Count and kind must match exactly.
                    MatchCase{L"%s", {}, false}, MatchCase{L"plain", {K::Text}, false},
                    MatchCase{L"%s %s", {K::Text}, false}, MatchCase{L"%d", {K::Text}, false},
                    MatchCase{L"%s", {K::Int32}, false}, MatchCase{L"%d %s", {K::Text, K::Int32}, false},
                    // Length modifiers the argument does not have.
                    MatchCase{L"%lld", {K::Int32}, false}, MatchCase{L"%d", {K::Int64}, false},
                    MatchCase{L"%ld", {K::Int32}, false}, MatchCase{L"%d", {K::Long}, false},
                    MatchCase{L"%lld", {K::Long}, false}, MatchCase{L"%hd", {K::Int32}, false},
                    MatchCase{L"%hs", {K::Text}, false}, MatchCase{L"%lls", {K::Text}, false},
                    MatchCase{L"%zd", {K::Int64}, false},
                    // Conversions that are refused whatever the arguments.
                    MatchCase{L"%n", {K::Int32}, false}, MatchCase{L"%*d", {K::Int32, K::Int32}, false},
                    MatchCase{L"%.*s", {K::Int32, K::Text}, false}, MatchCase{L"%1$s", {K::Text}, false},
                    MatchCase{L"%c", {K::Int32}, false}, MatchCase{L"%S", {K::Text}, false},
                    MatchCase{L"%p", {K::Int64}, false}, MatchCase{L"%f", {K::Int32}, false},
                    MatchCase{L"%#d", {K::Int32}, false}, MatchCase{L"%05s", {K::Text}, false},
                    MatchCase{L"trailing %", {}, false}, MatchCase{L"%99999d", {K::Int32}, false}));

struct FormatCase {
    const wchar_t* format;
    std::wstring expected;
};

class FormatIntegerTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatIntegerTest, RendersLikePrintf) {
    // The argument is an int, so the unsigned conversions show its 32-bit pattern: 4294967296 - 42
    // = 4294967254, which is ffffffd6 in hexadecimal.
    EXPECT_EQ(AfxFormatTextN(GetParam().format, -42), GetParam().expected);
}

// A width counts the sign and a precision counts digits only: %06d gives the six characters
// -00042, while %.4d gives four digits after the sign, -0042.
INSTANTIATE_TEST_SUITE_P(Table, FormatIntegerTest,
                         testing::Values(FormatCase{L"%d", L"-42"}, FormatCase{L"[%6d]", L"[   -42]"},
                                         FormatCase{L"[%-6d]", L"[-42   ]"}, FormatCase{L"[%06d]", L"[-00042]"},
                                         FormatCase{L"[%.4d]", L"[-0042]"}, FormatCase{L"%u", L"4294967254"},
                                         FormatCase{L"%x", L"ffffffd6"}, FormatCase{L"%#X", L"0XFFFFFFD6"},
                                         FormatCase{L"%o", L"37777777726"}, FormatCase{L"%i%%", L"-42%"}));

TEST(SafeFormat, PutsTextsAndIntegersInOrder) {
    EXPECT_EQ(AfxFormatTextN(L"%s MB (%s bytes)", L"1.50", std::wstring(L"1,572,864")), L"1.50 MB (1,572,864 bytes)");
    EXPECT_EQ(AfxFormatTextN(L"%d hours %d minutes", 3, 7), L"3 hours 7 minutes");
    // For text the width pads and the precision cuts: %.2s keeps two characters of xyz.
    EXPECT_EQ(AfxFormatTextN(L"[%5s|%-5s|%.2s]", L"ab", L"cd", L"xyz"), L"[   ab|cd   |xy]");
    // The blank flag puts a space where a plus would stand. Together with the format's own space
    // that makes two before the second 5.
    EXPECT_EQ(AfxFormatTextN(L"%+d % d %d", 5, 5, 0), L"+5  5 0");
    EXPECT_EQ(AfxFormatTextN(L"%lld", -9223372036854775807LL - 1), L"-9223372036854775808");
    EXPECT_EQ(AfxFormatTextN(L"%I64u", 18446744073709551615ULL), L"18446744073709551615");
    // -2147483648 written directly would negate a literal too large for int, so the argument would
    // not be an int and %d would not accept it.
    EXPECT_EQ(AfxFormatTextN(L"%d", -2147483647 - 1), L"-2147483648");
    EXPECT_EQ(AfxFormatTextN(L"%ld %lu", -7L, DWORD{4000000000}), L"-7 4000000000");
    // Zero with a precision of zero has no digits at all; the brackets show that nothing was
    // written between them.
    EXPECT_EQ(AfxFormatTextN(L"[%.0d]", 0), L"[]");
    // The # flag prefixes octal 10 with a 0, but adds no 0x to a zero.
    EXPECT_EQ(AfxFormatTextN(L"%#o %#x", 8, 0), L"010 0");
}

TEST(SafeFormat, MismatchedFormatGivesTheEmptyText) {
    EXPECT_EQ(AfxFormatTextN(L"%s and %s", L"one"), L"");
    EXPECT_EQ(AfxFormatTextN(L"%d", L"text"), L"");
    // The leading %s has a fitting argument, yet its text is dropped too: one refused conversion
    // empties the whole result.
    EXPECT_EQ(AfxFormatTextN(L"%s%n", L"text", 1), L"");
    EXPECT_EQ(AfxFormatTextN(L"%d", 5LL), L"");
    EXPECT_EQ(AfxFormatTextN(L"%ld", 5), L"");
    // DWORD is unsigned long, hence of the Long kind, and needs %lu even though its width is that
    // of an unsigned int.
    EXPECT_EQ(AfxFormatTextN(L"%u", DWORD{5}), L"");
    EXPECT_EQ(AfxFormatTextN(L"no placeholder", 5), L"");
    // An empty format without arguments does match. Its result looks the same as a mismatch, so a
    // caller cannot tell the two apart by the text.
    EXPECT_EQ(AfxFormatTextN(L""), L"");
}

TEST(SafeFormat, TextArgumentsAreNeverReadAsFormats) {
    EXPECT_EQ(AfxFormatTextN(L"<%s>", L"%s%n%d"), L"<%s%n%d>");
    // A typed null pointer, because a bare nullptr has a type of its own and would not be a text
    // argument.
    const wchar_t* none = nullptr;
    EXPECT_EQ(AfxFormatTextN(L"<%s>", none), L"<>");
}

}  // namespace
