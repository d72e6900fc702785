#pragma once
// The two ways the framework reads a text out of a window: a window's own text and a list
// view cell's text. Both come back whole, whatever their length: a length the window
// reports is only where the reading starts, and a copy that fills the buffer is read again
// into a larger one.
#include <windows.h>

#include <string>

#include "framework/AfxApi.h"

// The window's text (WM_GETTEXT); empty for a null or vanished window.
AFX_API std::wstring AfxGetWindowText(HWND hWnd);

// The text of the list view's cell in row nItem, column nSubItem (LVM_GETITEMTEXTW); empty
// when there is no such cell.
AFX_API std::wstring AfxGetListCellText(HWND hList, int nItem, int nSubItem);
