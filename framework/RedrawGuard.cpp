#include "framework/RedrawGuard.h"

#include <unordered_map>

#include "framework/Wnd.h"

namespace {
thread_local std::unordered_map<HWND, int> t_depth;
}

CRedrawGuard::CRedrawGuard(HWND hWnd) : m_hWnd(hWnd) {
    if (!m_hWnd) {
        return;
    }
    if (t_depth[m_hWnd]++ == 0) {
        ::SendMessageW(m_hWnd, WM_SETREDRAW, FALSE, 0);
    }
}

CRedrawGuard::CRedrawGuard(const CWnd& wnd) : CRedrawGuard(wnd.m_hWnd) {}

CRedrawGuard::~CRedrawGuard() {
    if (!m_hWnd) {
        return;
    }
    auto depth = t_depth.find(m_hWnd);
    if (depth == t_depth.end() || --depth->second > 0) {
        return;
    }
    t_depth.erase(depth);
    if (!::IsWindow(m_hWnd)) {
        return;
    }
    ::SendMessageW(m_hWnd, WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}
