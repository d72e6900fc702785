#include "korvex/ui/EditListRows.h"

#include <algorithm>

namespace {

const std::wstring kNoText;

}  // namespace

int EditListRows::insert(int row, std::wstring_view firstCell, LPARAM data) {
    const int at = std::clamp(row, 0, count());
    Row inserted;
    inserted.cells[0].assign(firstCell);
    inserted.data = data;
    m_rows.insert(m_rows.begin() + at, std::move(inserted));
    return at;
}

void EditListRows::append(std::span<const wchar_t* const> cells, LPARAM data) {
    Row& row = m_rows.emplace_back();
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const wchar_t* cell = cells[column] ? cells[column] : L"";
        (column < kCellsInRow ? row.cells[column] : furtherCell(row, column)).assign(cell);
    }
    row.data = data;
}

void EditListRows::erase(int row) {
    if (has(row)) {
        m_rows.erase(m_rows.begin() + row);
    }
}

void EditListRows::erase(std::span<const int> ascendingRows) {
    std::size_t kept = 0;
    std::size_t next = 0;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        while (next < ascendingRows.size() && ascendingRows[next] < static_cast<int>(row)) {
            ++next;
        }
        if (next < ascendingRows.size() && ascendingRows[next] == static_cast<int>(row)) {
            continue;
        }
        if (kept != row) {
            m_rows[kept] = std::move(m_rows[row]);
        }
        ++kept;
    }
    m_rows.resize(kept);
}

const std::wstring& EditListRows::text(int row, int column) const {
    if (!has(row) || column < 0) {
        return kNoText;
    }
    const Row& cells = m_rows[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(column);
    if (at < kCellsInRow) {
        return cells.cells[at];
    }
    const auto further = at - kCellsInRow;
    return cells.furtherCells && further < cells.furtherCells->size() ? (*cells.furtherCells)[further] : kNoText;
}

bool EditListRows::setText(int row, int column, std::wstring_view text) {
    if (!has(row) || column < 0) {
        return false;
    }
    Row& cells = m_rows[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(column);
    (at < kCellsInRow ? cells.cells[at] : furtherCell(cells, at)).assign(text);
    return true;
}

std::wstring& EditListRows::furtherCell(Row& row, std::size_t column) {
    if (!row.furtherCells) {
        row.furtherCells = std::make_unique<std::vector<std::wstring>>();
    }
    std::vector<std::wstring>& further = *row.furtherCells;
    if (column - kCellsInRow >= further.size()) {
        further.resize(column - kCellsInRow + 1);
    }
    return further[column - kCellsInRow];
}

bool EditListRows::setData(int row, LPARAM data) {
    if (!has(row)) {
        return false;
    }
    m_rows[static_cast<std::size_t>(row)].data = data;
    return true;
}
