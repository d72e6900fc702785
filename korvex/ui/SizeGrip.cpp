#include "korvex/ui/SizeGrip.h"

namespace {

// With a 400 by 300 client area and metrics of 17 pixels this gives 383, 283, 400, 300.
RECT Corner(HWND dialog) {
    const UINT dpi = GetDpiForWindow(dialog);
    RECT client{};
    GetClientRect(dialog, &client);
    return RECT{client.right - GetSystemMetricsForDpi(SM_CXVSCROLL, dpi),
                client.bottom - GetSystemMetricsForDpi(SM_CYHSCROLL, dpi), client.right, client.bottom};
}

}  // namespace

void SizeGrip::Create(HWND dialog) {
    const RECT r = Corner(dialog);
    m_grip = CreateWindowExW(0, L"ScrollBar", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEGRIP, r.left,
                             r.top, r.right - r.left, r.bottom - r.top, dialog, nullptr,
                             reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE)), nullptr);
}

void SizeGrip::Follow(HWND dialog, bool maximised) const {
    if (!m_grip || GetParent(m_grip) != dialog) {
        return;
    }
    const RECT r = Corner(dialog);
    SetWindowPos(m_grip, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | (maximised ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
}
