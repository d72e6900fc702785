#include "korvex/app/ScriptDialogs.h"

#include <commctrl.h>

#include <cwchar>

#include "framework/Dialog.h"
#include "framework/WindowText.h"

namespace korvex::app {
namespace {

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// Splits off the first word of text; text keeps what follows the blanks after it.
std::wstring takeWord(std::wstring& text) {
    // For "TEXT 12 two words" the word is "TEXT" and text becomes "12 two words". When text holds
    // no word, the result is empty and so is text.
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) {
        ++begin;
    }
    std::size_t end = begin;
    while (end < text.size() && !isBlank(text[end])) {
        ++end;
    }
    std::wstring word = text.substr(begin, end - begin);
    while (end < text.size() && isBlank(text[end])) {
        ++end;
    }
    text.erase(0, end);
    return word;
}

bool sameName(const std::wstring& a, const wchar_t* b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b, -1, TRUE) == CSTR_EQUAL;
}

// A control number as written: OK, CANCEL or digits; -1 when it is none of these.
int controlNumber(const std::wstring& word) {
    if (sameName(word, L"OK")) {
        return IDOK;
    }
    if (sameName(word, L"CANCEL")) {
        return IDCANCEL;
    }
    // At most five digits are taken, so the largest number is 99999 and std::stoi cannot overflow.
    if (word.empty() || word.size() > 5 || word.find_first_not_of(L"0123456789") != std::wstring::npos) {
        return -1;
    }
    return std::stoi(word);
}

struct Search {
    int id;
    const wchar_t* windowClass;
    HWND found;
};

// The first window below dialog with that number (or of that class) that a person sees: the
// pages reuse numbers, and only the shown page counts.
HWND findInside(HWND dialog, int id, const wchar_t* windowClass = nullptr) {
    Search search{id, windowClass, nullptr};
    ::EnumChildWindows(
        dialog,
        [](HWND window, LPARAM context) -> BOOL {
            Search& s = *reinterpret_cast<Search*>(context);
            wchar_t name[64] = {};
            ::GetClassNameW(window, name, 64);
            const bool match =
                ::IsWindowVisible(window) &&
                (s.windowClass != nullptr ? std::wcscmp(name, s.windowClass) == 0 : ::GetDlgCtrlID(window) == s.id);
            if (match) {
                s.found = window;
            }
            return match ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The first button of a message box of that type, which a script's answer is.
int firstButton(UINT type) {
    // The mask drops the icon and default-button flags: MB_YESNO | MB_ICONQUESTION is 0x24, masked
    // 0x4, so the answer is IDYES.
    switch (type & MB_TYPEMASK) {
        case MB_ABORTRETRYIGNORE:
            return IDABORT;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDYES;
        case MB_RETRYCANCEL:
            return IDRETRY;
        case MB_CANCELTRYCONTINUE:
            return IDCANCEL;
        default:
            return IDOK;
    }
}

}  // namespace

int ScriptDialogs::TaskDialogs::Present(const KxStandardTaskDialogRequest& request) {
    m_console.line(L"Task dialog: " + request.title + L": " + request.text);
    return IDOK;
}

// m_taskDialogs is declared before m_previousTaskDialogs, so it already exists when its address is
// handed out as the new presenter.
ScriptDialogs::ScriptDialogs(ScriptLines& lines, Console& console)
    : m_lines(lines),
      m_console(console),
      m_taskDialogs(console),
      m_hook([this](CDialog& dialog) { drive(dialog); }),
      m_previousMessageBoxes(AfxSetMessageBoxPresenter([this](const AfxMessageBoxRequest& request) {
          m_console.line(L"Message: " + request.text);
          return firstButton(request.nType);
      })),
      m_previousTaskDialogs(kxuiSetTaskDialogPresenter(&m_taskDialogs)) {}

ScriptDialogs::~ScriptDialogs() {
    // Done in the body, while m_taskDialogs still exists: members are destroyed only after it.
    kxuiSetTaskDialogPresenter(m_previousTaskDialogs);
    AfxSetMessageBoxPresenter(std::move(m_previousMessageBoxes));
}

bool ScriptDialogs::takeFailure() {
    // Reading clears the flag, so a failure counts against one command only.
    const bool failed = m_failed;
    m_failed = false;
    return failed;
}

void ScriptDialogs::drive(CDialog& dialog) {
    const std::wstring caption = AfxGetWindowText(dialog.m_hWnd);
    m_console.line(L"Dialog: " + caption);
    while (!dialog.IsEndingModal()) {
        // A dialog that a step opened went wrong: this one ends with it.
        if (m_failed) {
            cancel(dialog, {});
            return;
        }
        const std::optional<std::wstring> line = m_lines.nextDialogLine();
        if (!line) {
            cancel(dialog, L"The script left the dialog \"" + caption + L"\" open");
            return;
        }
        m_console.line(L"Command: " + *line);
        const std::wstring problem = step(dialog, *line);
        if (!problem.empty()) {
            cancel(dialog, problem);
            return;
        }
    }
}

std::wstring ScriptDialogs::step(CDialog& dialog, const std::wstring& line) {
    std::wstring rest = line;
    takeWord(rest);
    const std::wstring verb = takeWord(rest);
    if (sameName(verb, L"TAB")) {
        const HWND tab = findInside(dialog.m_hWnd, 0, WC_TABCONTROLW);
        const int index = controlNumber(rest);
        if (tab == nullptr) {
            return L"The dialog has no tab control";
        }
        if (index < 0 || index >= TabCtrl_GetItemCount(tab)) {
            return L"The dialog has no page \"" + rest + L"\"";
        }
        TabCtrl_SetCurSel(tab, index);
        return {};
    }
    const std::wstring number = takeWord(rest);
    const int id = controlNumber(number);
    const HWND control = id < 0 ? nullptr : findInside(dialog.m_hWnd, id);
    if (control == nullptr && (sameName(verb, L"TEXT") || sameName(verb, L"EXPECT") || sameName(verb, L"CLICK"))) {
        return L"The dialog has no control \"" + number + L"\"";
    }
    if (sameName(verb, L"TEXT")) {
        ::SetWindowTextW(control, rest.c_str());
        return {};
    }
    if (sameName(verb, L"EXPECT")) {
        const std::wstring shown = AfxGetWindowText(control);
        return shown == rest ? std::wstring()
                             : L"Control " + number + L" shows \"" + shown + L"\", not \"" + rest + L"\"";
    }
    if (sameName(verb, L"CLICK")) {
        // A person cannot press what is disabled.
        if (!::IsWindowEnabled(control)) {
            return L"Control " + number + L" cannot be pressed now";
        }
        ::SendMessageW(::GetParent(control), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
        return {};
    }
    return L"Unknown dialog step \"" + verb + L"\": use TEXT, EXPECT, CLICK or TAB";
}

// Records the failure, then sends IDCANCEL so that the dialog's own handling runs; if that does
// not end it, EndDialog does. An empty problem means that the reason was already written for an
// inner dialog.
void ScriptDialogs::cancel(CDialog& dialog, const std::wstring& problem) {
    if (!problem.empty()) {
        m_console.line(L"Error: " + problem + L"; the dialog is cancelled.");
    }
    m_failed = true;
    if (!dialog.IsEndingModal()) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    if (!dialog.IsEndingModal()) {
        dialog.EndDialog(IDCANCEL);
    }
}

}  // namespace korvex::app
