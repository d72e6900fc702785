#include "korvex/ui/EditListRows.h"

#include <algorithm>

namespace {

const std::wstring kNoText;

}  // namespace

int EditListRows::insert(int row, std::wstring_view firstCell, LPARAM data) {
    const int at = std::clamp(row, 0, count());
    Row inserted;
    inserted.cells.emplace_back(firstCell);
    inserted.data = data;
    m_rows.insert(m_rows.begin() + at, std::move(inserted));
    return at;
}

void EditListRows::append(std::span<const wchar_t* const> cells, LPARAM data) {
    Row& row = m_rows.emplace_back();
    row.cells.reserve(cells.size());
    for (const wchar_t* cell : cells) {
        row.cells.emplace_back(cell ? cell : L"");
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
    const std::vector<std::wstring>& cells = m_rows[static_cast<std::size_t>(row)].cells;
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : kNoText;
}

bool EditListRows::setText(int row, int column, std::wstring_view text) {
    if (!has(row) || column < 0) {
        return false;
    }
    std::vector<std::wstring>& cells = m_rows[static_cast<std::size_t>(row)].cells;
    if (static_cast<std::size_t>(column) >= cells.size()) {
        cells.resize(static_cast<std::size_t>(column) + 1);
    }
    cells[static_cast<std::size_t>(column)].assign(text);
    return true;
}

bool EditListRows::setData(int row, LPARAM data) {
    if (!has(row)) {
        return false;
    }
    m_rows[static_cast<std::size_t>(row)].data = data;
    return true;
}
