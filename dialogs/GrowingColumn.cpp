#include "dialogs/GrowingColumn.h"

#include "values/ColumnWidth.h"

namespace vorlik {
namespace {

// The list's outer width: a scroll bar that comes or goes as rows do changes its client
// width, not the room the dialog gives it.
int WidthOf(const CListCtrl& list) {
    RECT window{};
    list.GetWindowRect(&window);
    return window.right - window.left;
}

}  // namespace

void GrowingColumn::Start(const CListCtrl& list, int column, int narrowest) {
    m_started = true;
    m_column = column;
    m_narrowest = narrowest;
    m_width = m_shownWidth = list.GetColumnWidth(column);
    m_fromListWidth = m_listWidth = WidthOf(list);
}

void GrowingColumn::Follow(CListCtrl& list) {
    if (!m_started) {
        return;
    }
    const int listWidth = WidthOf(list);
    const int width = list.GetColumnWidth(m_column);
    if (width != m_shownWidth) {
        m_width = width;
        m_fromListWidth = m_listWidth;
    }
    const int grown = GrownColumnWidth(m_width, m_fromListWidth, listWidth, m_narrowest);
    // A new width can take a scroll bar away or bring one, which resizes the list again and
    // comes back here: by then this resize is the last one.
    m_listWidth = listWidth;
    m_shownWidth = grown;
    if (grown != width) {
        list.SetColumnWidth(m_column, grown);
    }
    m_shownWidth = list.GetColumnWidth(m_column);
}

}  // namespace vorlik
