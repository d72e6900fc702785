#include "values/CustomPropertyName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DuplicateCase {
    const char* what;
    std::vector<std::wstring> names;
    std::wstring candidate;
    int excludedRow;
    int row;
};

class DuplicateName : public testing::TestWithParam<DuplicateCase> {};

TEST_P(DuplicateName, FindsTheLowestMatchingRow) {
    const DuplicateCase& c = GetParam();
    EXPECT_EQ(c.row, FindDuplicateName(c.names, c.candidate, c.excludedRow)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Names, DuplicateName, testing::Values(
    DuplicateCase{"no rows", {}, L"Client", kNoExcludedRow, -1},
    DuplicateCase{"exact", {L"Job", L"Client"}, L"Client", kNoExcludedRow, 1},
    DuplicateCase{"basic Latin case", {L"Client"}, L"cLIENT", kNoExcludedRow, 0},
    DuplicateCase{"Latin-1 case", {L"\u00C4rger"}, L"\u00E4RGER", kNoExcludedRow, 0},
    DuplicateCase{"Cyrillic case", {L"\u0418\u041C\u042F"}, L"\u0438\u043C\u044F", kNoExcludedRow, 0},
    DuplicateCase{"Greek case", {L"\u0394\u0395\u039B\u03A4\u0391"}, L"\u03B4\u03B5\u03BB\u03C4\u03B1",
                  kNoExcludedRow, 0},
    DuplicateCase{"lowest of several", {L"a", L"Client", L"CLIENT", L"client"}, L"client",
                  kNoExcludedRow, 1},
    DuplicateCase{"excluded row skipped", {L"Client", L"client"}, L"CLIENT", 0, 1},
    DuplicateCase{"only the excluded row matches", {L"Job", L"Client"}, L"client", 1, -1},
    DuplicateCase{"stored white space is kept", {L" Client "}, L"Client", kNoExcludedRow, -1},
    DuplicateCase{"candidate white space is kept", {L"Client"}, L"Client ", kNoExcludedRow, -1},
    DuplicateCase{"empty name", {L"Job", L""}, L"", kNoExcludedRow, 1},
    DuplicateCase{"prefix is not equal", {L"Clients"}, L"Client", kNoExcludedRow, -1}));

}  // namespace
