#include "host/ZoUiListCtrl.h"

IMPLEMENT_DYNAMIC(CZoUiListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CZoUiListCtrl, CListCtrl)
END_MESSAGE_MAP()

CZoUiListCtrl::CZoUiListCtrl() = default;

CZoUiListCtrl::~CZoUiListCtrl() = default;

BOOL CZoUiListCtrl::CellFromPoint(POINT point, int& row, int& column) const {
    LVHITTESTINFO info{};
    info.pt = point;
    if (SubItemHitTest(&info) < 0 || !(info.flags & LVHT_ONITEM)) {
        return FALSE;
    }
    row = info.iItem;
    column = info.iSubItem;
    return TRUE;
}

int CZoUiListCtrl::GetCurrentRow() const {
    const int focused = GetNextItem(-1, LVNI_FOCUSED);
    // Without a focused row the first selected one counts; -1 means there is neither.
    return focused >= 0 ? focused : GetNextItem(-1, LVNI_SELECTED);
}
