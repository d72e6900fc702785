#pragma once
#include "framework/ListCtrl.h"
#include "host/KxUiExport.h"

// The host's report-mode list control.
class KXUI_API CZoUiListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CZoUiListCtrl)
    DECLARE_MESSAGE_MAP()
public:
    CZoUiListCtrl();
    ~CZoUiListCtrl() override;

    // The cell under a point of the client area; FALSE when the point is on no cell.
    BOOL CellFromPoint(POINT point, int& row, int& column) const;
    // The row with the focus state, else the first selected row, else -1.
    int GetCurrentRow() const;
};
