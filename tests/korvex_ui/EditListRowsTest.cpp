// The edit list's own rows without any window: the cells of every column, those kept in the
// row itself and those of further columns, stay with their row as rows are appended, inserted
// before it and erased around it; a cell never set reads empty.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "korvex/ui/EditListRows.h"

namespace {

using testing::ElementsAre;

constexpr int kColumns = 5;

// Each row's cells, tab-separated, for the first kColumns columns.
std::vector<std::wstring> cellsOf(const EditListRows& rows) {
    std::vector<std::wstring> all;
    for (int row = 0; row < rows.count(); ++row) {
        std::wstring line;
        for (int column = 0; column < kColumns; ++column) {
            line += (column == 0 ? L"" : L"\t") + rows.text(row, column);
        }
        all.push_back(line);
    }
    return all;
}

TEST(EditListRows, EveryColumnsCellStaysWithItsRow) {
    EditListRows rows;
    const wchar_t* const first[] = {L"a", L"a1", L"a2"};
    const wchar_t* const second[] = {L"b", nullptr, L"b2", L"b3"};
    rows.append(first, 10);
    rows.append(second, 20);
    EXPECT_EQ(rows.insert(0, L"c", 30), 0);
    EXPECT_TRUE(rows.setText(0, 4, L"c4"));
    EXPECT_TRUE(rows.setText(1, 1, L"a1 changed"));
    EXPECT_THAT(cellsOf(rows), ElementsAre(L"c\t\t\t\tc4", L"a\ta1 changed\ta2\t\t", L"b\t\tb2\tb3\t"));

    const int erased[] = {0};
    rows.erase(erased);
    rows.erase(0);
    EXPECT_THAT(cellsOf(rows), ElementsAre(L"b\t\tb2\tb3\t"));
    EXPECT_EQ(rows.data(0), 20);
    EXPECT_FALSE(rows.setText(0, -1, L"x"));
    EXPECT_FALSE(rows.setText(1, 0, L"x"));
    EXPECT_EQ(rows.text(0, -1), L"");
}

}  // namespace
