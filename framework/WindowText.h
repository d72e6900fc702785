#pragma once
// The ways the framework reads a text out of a window: a window's own text, a list view
// cell's text and a tab's label. Each comes back whole, whatever their length: a length the window
// reports is only where the reading starts, and a copy that fills the buffer is read again
// into a larger one.
#include <windows.h>

#include <functional>
#include <string>

#include "framework/AfxApi.h"

// The window's text (WM_GETTEXT); empty for a null or vanished window.
AFX_API std::wstring AfxGetWindowText(HWND hWnd);

// The text of the list view's cell in row nItem, column nSubItem (LVM_GETITEMTEXTW); empty
// when there is no such cell.
AFX_API std::wstring AfxGetListCellText(HWND hList, int nItem, int nSubItem);
// The same into text, whose room is used again where it suffices, with LVM_GETITEMTEXTW's
// wParam and lParam given to send, which delivers them to the list and answers its result.
AFX_API void AfxGetListCellText(int nItem, int nSubItem, const std::function<LRESULT(WPARAM, LPARAM)>& send,
                                std::wstring& text);

// The label of the tab control's tab nItem (TCM_GETITEMW); empty when there is no such tab.
AFX_API std::wstring AfxGetTabItemText(HWND hTab, int nItem);
