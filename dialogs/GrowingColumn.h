#pragma once
#include "framework/ListCtrl.h"

namespace vorlik {

// A column of a report list that takes all that the list grows or shrinks by, while the other
// columns keep their widths. A width given to the column meanwhile (a person dragging its
// edge) is the width it grows from after.
class GrowingColumn {
public:
    // From now on, from the list's present width and the column's.
    void Start(const CListCtrl& list, int column, int narrowest);
    // The list has its new size.
    void Follow(CListCtrl& list);

private:
    bool m_started = false;
    int m_column = 0;
    int m_narrowest = 0;
    // What the column grows from: its width when the list was that wide.
    int m_width = 0;
    int m_fromListWidth = 0;
    // How the last resize left them.
    int m_shownWidth = 0;
    int m_listWidth = 0;
};

}  // namespace vorlik
