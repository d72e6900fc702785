#pragma once
// Turns a window's drawing off for a scope: bulk changes to a list (thousands of rows) then
// cost milliseconds instead of a repaint per change. At the end drawing is turned on again
// and the window is invalidated once. Guards on the same window nest: only the outermost
// one switches.
#include "framework/AfxApi.h"
#include <windows.h>

class CWnd;

class AFX_API CRedrawGuard {
public:
    explicit CRedrawGuard(HWND hWnd);
    explicit CRedrawGuard(const CWnd& wnd);
    ~CRedrawGuard();
    CRedrawGuard(const CRedrawGuard&) = delete;
    CRedrawGuard& operator=(const CRedrawGuard&) = delete;

private:
    HWND m_hWnd;
};
