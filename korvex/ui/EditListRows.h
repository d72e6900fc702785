#pragma once
#include <windows.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rows of an edit list, kept by the list itself: each row's cell texts and its item data.
// The list view shows them owner-data, asking for a cell's text as it draws it.
class EditListRows {
public:
    int count() const { return static_cast<int>(m_rows.size()); }
    bool has(int row) const { return row >= 0 && row < count(); }

    // Inserts a row before `row` (at the end when row is beyond it) with its first cell's text
    // and its data; the row's index.
    int insert(int row, std::wstring_view firstCell, LPARAM data);
    // Appends a row with the texts of its first cells and its data.
    void append(std::span<const wchar_t* const> cells, LPARAM data);
    void erase(int row);
    // Erases the rows given in ascending order, in one pass over the rows.
    void erase(std::span<const int> ascendingRows);
    void clear() { m_rows.clear(); }

    // The cell's text; the empty text for a cell never set, or no such row.
    const std::wstring& text(int row, int column) const;
    // False for no such row or a negative column.
    bool setText(int row, int column, std::wstring_view text);
    LPARAM data(int row) const { return has(row) ? m_rows[static_cast<std::size_t>(row)].data : 0; }
    bool setData(int row, LPARAM data);

private:
    // Most lists have two columns, whose cells lie in the row itself: a row then costs no
    // allocation beyond its texts, so that a hundred thousand rows are filled and freed with
    // a hundred thousand allocations fewer. The cells of further columns lie beside, made
    // when the first of them is set.
    static constexpr std::size_t kCellsInRow = 2;
    struct Row {
        std::array<std::wstring, kCellsInRow> cells;
        std::unique_ptr<std::vector<std::wstring>> furtherCells;
        LPARAM data = 0;
    };
    // The cell of that column (at least kCellsInRow) of the row, made with those before it.
    static std::wstring& furtherCell(Row& row, std::size_t column);
    std::vector<Row> m_rows;
};
