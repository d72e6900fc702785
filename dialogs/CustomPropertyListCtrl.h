#pragma once
#include "host/KxUiEditListCtrl.h"

namespace vorlik {

// The Custom page's list of custom properties: column 0 the name, column 1 the value, rows
// in the drawing's order (never sorted). The page decides what an in-place edit stores.
class CCustomPropertyListCtrl : public CKxUiEditListCtrl {
public:
    CCustomPropertyListCtrl();
    ~CCustomPropertyListCtrl() override;
    DECLARE_MESSAGE_MAP()
};

}  // namespace vorlik
