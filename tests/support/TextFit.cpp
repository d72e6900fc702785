#include "tests/support/TextFit.h"

#include "framework/WindowText.h"

namespace kxtest {
namespace {

// Room that a button's frame, or a group box's line on each side of its caption, takes from
// the text, in pixels.
const LONG kPushButtonFrame = 8;
const LONG kGroupBoxIndent = 16;
// The gap between a check box's square and its caption.
const LONG kCheckBoxGap = 4;

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t found[64] = {};
    ::GetClassNameW(window, found, 64);
    return ::lstrcmpiW(found, name) == 0;
}

// The size the text takes, drawn with the window's font and the given DrawText flags, in a
// box `width` pixels wide.
SIZE Measure(HWND window, const std::wstring& text, UINT flags, LONG width) {
    const HDC dc = ::GetDC(window);
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT box{0, 0, width, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, flags | DT_CALCRECT);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return SIZE{box.right, box.bottom};
}

LONG LineHeight(HWND window) {
    return Measure(window, L"Xg", DT_SINGLELINE, 0).cy;
}

// The size the control's text needs, or {0, 0} for a control whose text is not measured.
SIZE Needed(HWND control, const std::wstring& text, LONG width) {
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(control, GWL_STYLE));
    if (IsClass(control, L"Static")) {
        const DWORD kind = style & SS_TYPEMASK;
        if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_LEFTNOWORDWRAP) {
            return {};
        }
        const UINT flags = DT_EXPANDTABS | (kind == SS_LEFTNOWORDWRAP ? DT_SINGLELINE : DT_WORDBREAK) |
                           ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
        return Measure(control, text, flags, width);
    }
    if (IsClass(control, L"Button")) {
        const SIZE line = Measure(control, text, DT_SINGLELINE, 0);
        switch (style & BS_TYPEMASK) {
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON:
                return {line.cx + kPushButtonFrame, line.cy};
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
                return {line.cx + ::GetSystemMetrics(SM_CXMENUCHECK) + kCheckBoxGap, line.cy};
            case BS_GROUPBOX:
                return {line.cx + kGroupBoxIndent, line.cy};
            default:
                return {};
        }
    }
    if (IsClass(control, L"Edit") && !(style & ES_MULTILINE)) {
        return {0, LineHeight(control)};
    }
    return {};
}

}  // namespace

std::vector<std::wstring> CutTexts(HWND window) {
    std::vector<std::wstring> cut;
    for (HWND control = ::GetWindow(window, GW_CHILD); control; control = ::GetWindow(control, GW_HWNDNEXT)) {
        const std::wstring text = AfxGetWindowText(control);
        // An edit needs a line's height whatever it holds now.
        if (text.empty() && !IsClass(control, L"Edit")) {
            continue;
        }
        RECT client{};
        ::GetClientRect(control, &client);
        const SIZE needed = Needed(control, text, client.right);
        if (needed.cx <= client.right && needed.cy <= client.bottom) {
            continue;
        }
        cut.push_back(L"control " + std::to_wstring(::GetDlgCtrlID(control)) + L" \"" + text + L"\" needs " +
                      std::to_wstring(needed.cx) + L"x" + std::to_wstring(needed.cy) + L", has " +
                      std::to_wstring(client.right) + L"x" + std::to_wstring(client.bottom));
    }
    return cut;
}

}  // namespace kxtest
