/*
 * Adds an empty message map to the chain, so messages fall through to the base list's handlers.
 */
#include "dialogs/CustomPropertyListCtrl.h"

namespace vorlik {

BEGIN_MESSAGE_MAP(CCustomPropertyListCtrl, CKxUiEditListCtrl)
END_MESSAGE_MAP()

CCustomPropertyListCtrl::CCustomPropertyListCtrl() = default;

CCustomPropertyListCtrl::~CCustomPropertyListCtrl() = default;

}  // namespace vorlik
