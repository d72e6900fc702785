#include "dialogs/CellTextTip.h"

#include <commctrl.h>

#include "values/BoundedText.h"

namespace vorlik {
namespace {

constexpr UINT_PTR kToolId = 1;
// As much as a tooltip shows sensibly: some lines of a paragraph, not a page.
constexpr std::size_t kTipCharacters = 1000;
constexpr std::size_t kTipLines = 20;
// The room the list leaves on either side of a cell's text, at 96 DPI.
constexpr int kCellPadding = 12;
// The widest a tip is before its text wraps, at 96 DPI.
constexpr int kTipWidth = 480;

int Scaled(HWND window, int pixels) {
    return ::MulDiv(pixels, static_cast<int>(::GetDpiForWindow(window)), USER_DEFAULT_SCREEN_DPI);
}

// The list shows a cell's text on one line, within the cell: a text with a line break, or
// wider than the cell, is cut.
bool Cut(const CKxUiEditListCtrl& list, const std::wstring& text, const RECT& cell) {
    if (text.find_first_of(L"\r\n") != std::wstring::npos) {
        return true;
    }
    return list.GetStringWidth(text) + Scaled(list.m_hWnd, kCellPadding) > cell.right - cell.left;
}

TTTOOLINFOW ToolOf(HWND list) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = list;
    tool.uId = kToolId;
    return tool;
}

}  // namespace

void CellTextTip::WindowDeleter::operator()(HWND window) const noexcept {
    // A tooltip goes with the window that owns it, which may have gone first.
    if (::IsWindow(window)) {
        ::DestroyWindow(window);
    }
}

CellTextTip::CellTextTip(CKxUiEditListCtrl& list) : m_list(list) {}

CellTextTip::~CellTextTip() = default;

void CellTextTip::Relay(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_tip) {
        m_tip.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_list.m_hWnd, nullptr, nullptr,
                                      nullptr));
        if (!m_tip) {
            return;
        }
        TTTOOLINFOW tool = ToolOf(m_list.m_hWnd);
        tool.lpszText = const_cast<wchar_t*>(L"");
        ::SendMessageW(m_tip.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        ::SendMessageW(m_tip.get(), TTM_SETMAXTIPWIDTH, 0, Scaled(m_list.m_hWnd, kTipWidth));
    }
    if (message == WM_MOUSEMOVE) {
        int row = -1;
        int column = -1;
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (!m_list.CellFromPoint(point, row, column)) {
            row = column = -1;
        }
        if (row != m_row || column != m_column) {
            PointAt(row, column);
        }
    }
    MSG relayed{};
    relayed.hwnd = m_list.m_hWnd;
    relayed.message = message;
    relayed.wParam = wParam;
    relayed.lParam = lParam;
    relayed.time = static_cast<DWORD>(::GetMessageTime());
    const DWORD position = ::GetMessagePos();
    relayed.pt = POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ::SendMessageW(m_tip.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void CellTextTip::Hide() {
    if (m_tip) {
        PointAt(-1, -1);
    }
}

void CellTextTip::Destroy() {
    m_tip.reset();
    m_row = m_column = -1;
}

void CellTextTip::PointAt(int row, int column) {
    m_row = row;
    m_column = column;
    ::SendMessageW(m_tip.get(), TTM_POP, 0, 0);
    TTTOOLINFOW tool = ToolOf(m_list.m_hWnd);
    const std::wstring& text = m_list.GetCellText(row, column);
    RECT cell{};
    if (row >= 0 && m_list.GetSubItemRect(row, column, LVIR_LABEL, cell) && Cut(m_list, text, cell)) {
        m_text = BoundedText(text, kTipCharacters, kTipLines);
        tool.rect = cell;
    } else {
        // No rectangle to rest in, nothing to show.
        m_text.clear();
    }
    tool.lpszText = m_text.data();
    ::SendMessageW(m_tip.get(), TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(m_tip.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace vorlik
