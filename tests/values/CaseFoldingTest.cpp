#include "values/CaseFolding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct FoldingCase {
    const char* what;
    std::wstring a;
    std::wstring b;
    bool equal;
};

// A failing case is named by what it checks.
void PrintTo(const FoldingCase& c, std::ostream* out) {
    *out << c.what;
}

class CaseFolding : public testing::TestWithParam<FoldingCase> {};

TEST_P(CaseFolding, ComparesFoldedCodePoints) {
    const FoldingCase& c = GetParam();
    EXPECT_EQ(c.equal, vorlik::EqualIgnoringCase(c.a, c.b)) << c.what;
    EXPECT_EQ(c.equal, vorlik::EqualIgnoringCase(c.b, c.a)) << c.what << ", reversed";
    // Texts equal apart from case hash alike; these others, by far too few to collide, apart.
    EXPECT_EQ(c.equal, vorlik::FoldedCaseHash(c.a) == vorlik::FoldedCaseHash(c.b)) << c.what << ", hashes";
}

// U+01C4 and U+01C5 both fold to U+01C6, so two forms can match without either being the folded
// one. U+10428 is stored as the surrogates D801 DC28 and U+10400 as D801 DC00: the whole pairs
// match, but DC28 and DC00 alone have no folding and differ. After an unpaired D801 the next unit
// is folded by itself, so z matches Z.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CaseFolding,
    testing::Values(FoldingCase{"both empty", L"", L"", true}, FoldingCase{"one empty", L"", L"a", false},
                    FoldingCase{"basic Latin", L"Client", L"cLIENT", true},
                    FoldingCase{"different letters", L"Client", L"Clienz", false},
                    FoldingCase{"prefix", L"Client", L"Clients", false},
                    FoldingCase{"Greek final sigma", L"\u03BF\u03B4\u03BF\u03C2", L"\u039F\u0394\u039F\u03A3", true},
                    FoldingCase{"title-case digraph", L"\u01C5", L"\u01C4", true},
                    FoldingCase{"lower-case digraph", L"\u01C6", L"\u01C5", true},
                    FoldingCase{"Latin Extended-A pairs", L"\u0100\u0101\u017D", L"\u0101\u0100\u017E", true},
                    FoldingCase{"a pair's neighbour", L"\u0100", L"\u0102", false},
                    FoldingCase{"outside the basic plane", L"\U00010428", L"\U00010400", true},
                    FoldingCase{"outside the basic plane, last of its run", L"\U0001044F", L"\U00010427", true},
                    FoldingCase{"outside the basic plane, another letter", L"\U00010428", L"\U00010401", false},
                    FoldingCase{"Adlam, near the top of the table", L"\U0001E922", L"\U0001E900", true},
                    FoldingCase{"Kelvin sign", L"\u212A", L"k", true},
                    FoldingCase{"capital sharp s", L"\u1E9E", L"\u00DF", true},
                    FoldingCase{"sharp s is not ss", L"\u00DF", L"ss", false},
                    FoldingCase{"Turkish dotless i is not I", L"\u0131", L"I", false},
                    FoldingCase{"Turkish dotted I is not i", L"\u0130", L"i", false},
                    FoldingCase{"Turkish dotted I is not I", L"\u0130", L"I", false},
                    FoldingCase{"Cherokee folds to capitals", L"\uAB70", L"\u13A0", true},
                    FoldingCase{"unpaired high surrogate", L"a\xD801", L"A\xD801", true},
                    FoldingCase{"unpaired low surrogate", L"\xDC28", L"\xDC00", false},
                    FoldingCase{"unpaired surrogate is not a pair", L"\xD801z", L"\xD801Z", true},
                    FoldingCase{"half a pair is not the pair", L"\xD801", L"\U00010428", false}));

TEST(FoldCase, LeavesCodePointsWithoutFoldingAlone) {
    // Among these are a digit, letters already in folded form, and the last code points of the
    // basic plane and of Unicode. The cast prints a number, as C++20 streams take no char32_t.
    for (const char32_t c : {U'0', U'a', U'\u00DF', U'\u0131', U'\u0130', U'\uFFFF', U'\U0010FFFF'}) {
        EXPECT_EQ(c, vorlik::FoldCase(c)) << static_cast<unsigned>(c);
    }
}

}  // namespace
