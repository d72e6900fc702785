#include "tests/support/TextFit.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/WindowText.h"

namespace kxtest {

namespace {

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t found[32] = {};
    GetClassNameW(window, found, 32);
    return CompareStringOrdinal(found, -1, name, -1, TRUE) == CSTR_EQUAL;
}

// The box DrawText fills with the text in the control's font, `width` wide when it wraps.
SIZE Extent(HWND control, const std::wstring& text, UINT format, LONG width) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (!font) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    HDC dc = GetDC(control);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT box{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), -1, &box, format | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return SIZE{box.right - box.left, box.bottom - box.top};
}

int Metric(HWND control, int index) {
    return GetSystemMetricsForDpi(index, GetDpiForWindow(control));
}

// What a static needs for its text, or nothing when it has no text to fit.
std::optional<SIZE> StaticNeeds(HWND control, LONG_PTR style, const std::wstring& text, LONG width) {
    const LONG_PTR kind = style & SS_TYPEMASK;
    if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_LEFTNOWORDWRAP && kind != SS_SIMPLE)
        return std::nullopt;
    if (style & SS_ELLIPSISMASK) return std::nullopt;
    const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    const bool wraps = kind != SS_LEFTNOWORDWRAP && kind != SS_SIMPLE;
    return Extent(control, text, prefix | (wraps ? DT_WORDBREAK : DT_SINGLELINE), width);
}

// What a button needs: its text on one line (or wrapped, for a multi-line button) beside
// the box of a check box or radio button, or inside the frame of a push button or group box.
std::optional<SIZE> ButtonNeeds(HWND control, LONG_PTR style, const std::wstring& text, LONG width) {
    const LONG_PTR kind = style & BS_TYPEMASK;
    const int edge = Metric(control, SM_CXEDGE);
    LONG beside = 0;
    LONG above = 0;
    switch (kind) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            // The raised frame and the focus rectangle inside it, on each side.
            beside = 2 * (2 * edge + 1);
            above = 2 * (edge + 1);
            break;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            // The box, the gap after it, and the focus rectangle around the text.
            beside = Metric(control, SM_CXMENUCHECK) + 2 * edge;
            break;
        case BS_GROUPBOX:
            // The caption sits in the top edge, inset from both corners.
            beside = 4 * edge;
            break;
        default:
            return std::nullopt;
    }
    const bool wraps = (style & BS_MULTILINE) != 0;
    SIZE needed = Extent(control, text, wraps ? DT_WORDBREAK : DT_SINGLELINE, width - beside);
    needed.cx += beside;
    needed.cy += above;
    return needed;
}

}  // namespace

void PrintTo(const ClippedText& clipped, std::ostream* out) {
    *out << "control " << clipped.controlId << " " << testing::PrintToString(clipped.text) << " needs "
         << clipped.needed.cx << "x" << clipped.needed.cy << ", has " << clipped.available.cx << "x"
         << clipped.available.cy;
}

std::vector<ClippedText> ClippedTexts(HWND window) {
    std::vector<HWND> controls;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    std::vector<ClippedText> clipped;
    for (HWND control : controls) {
        const std::wstring text = TextOf(control);
        if (text.empty()) continue;
        RECT client{};
        GetClientRect(control, &client);
        const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
        std::optional<SIZE> needed;
        if (IsClass(control, L"Static")) {
            needed = StaticNeeds(control, style, text, client.right);
        } else if (IsClass(control, L"Button")) {
            needed = ButtonNeeds(control, style, text, client.right);
        }
        if (needed && (needed->cx > client.right || needed->cy > client.bottom))
            clipped.push_back({GetDlgCtrlID(control), text, *needed, SIZE{client.right, client.bottom}});
    }
    return clipped;
}

}  // namespace kxtest
