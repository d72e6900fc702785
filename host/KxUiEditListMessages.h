#pragma once
#include <windows.h>

// Sent by an editable list (CKxUiEditListCtrl) to its parent as an in-place cell edit
// begins, before LVN_BEGINLABELEDITW. wParam: the list's control ID. lParam: an
// NMLVDISPINFOW whose item holds the row (iItem), the column (iSubItem) and the cell's
// present text (pszText).
inline constexpr UINT WM_EDITLIST_BEGINEDIT = 0x8401;
