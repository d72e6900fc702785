#include "korvex/app/MainWindow.h"

#include "korvex/core/Documents.h"

namespace korvex::app {
namespace {

constexpr wchar_t kWindowClass[] = L"KorvexMainWindow";
constexpr int kHistoryId = 100;
constexpr int kPromptId = 101;
constexpr int kCommandLineId = 102;
constexpr int kMargin = 6;
constexpr int kLineHeight = 24;
constexpr int kPromptWidth = 72;
constexpr UINT kRunSoon = WM_APP + 1;

// The window class: its procedure is the plain default, as the object's message map handles
// the window once it is subclassed.
bool registerWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND createChild(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, DWORD exStyle, int id) {
    HWND child = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(MainWindow, CWnd)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_GETMINMAXINFO()
    ON_WM_DESTROY()
    ON_MESSAGE(kRunSoon, OnRunSoon)
END_MESSAGE_MAP()

MainWindow::MainWindow(Runner runner) : m_runner(std::move(runner)) {}

BOOL MainWindow::Create() {
    if (!registerWindowClass()) {
        return FALSE;
    }
    const RECT placement{80, 60, 80 + 760, 60 + 480};
    if (!CreateEx(0, kWindowClass, L"Korvex", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, placement, nullptr, 0)) {
        return FALSE;
    }
    m_history = createChild(m_hWnd, L"Edit", L"",
                            WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_NOHIDESEL,
                            WS_EX_CLIENTEDGE, kHistoryId);
    m_prompt = createChild(m_hWnd, L"Static", L"Command:", SS_CENTERIMAGE | SS_NOPREFIX, 0, kPromptId);
    m_commandLine = createChild(m_hWnd, L"Edit", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kCommandLineId);
    if (m_history == nullptr || m_prompt == nullptr || m_commandLine == nullptr) {
        DestroyWindow();
        return FALSE;
    }
    // The history keeps the whole session, not the edit control's small default.
    ::SendMessageW(m_history, EM_SETLIMITTEXT, 0, 0);
    RECT client;
    GetClientRect(&client);
    layOut(client.right, client.bottom);
    refreshTitle();
    return TRUE;
}

void MainWindow::appendHistory(const std::wstring& text) {
    if (m_history == nullptr) {
        return;
    }
    const int end = ::GetWindowTextLengthW(m_history);
    const std::wstring line = (end > 0 ? L"\r\n" : L"") + text;
    ::SendMessageW(m_history, EM_SETSEL, static_cast<WPARAM>(end), static_cast<LPARAM>(end));
    ::SendMessageW(m_history, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
    ::SendMessageW(m_history, EM_SCROLLCARET, 0, 0);
}

void MainWindow::refreshTitle() {
    const Drawing* working = Documents::instance().working();
    SetWindowText(working != nullptr ? L"Korvex - " + working->fileName() : std::wstring(L"Korvex"));
}

BOOL MainWindow::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_commandLine) {
        switch (pMsg->wParam) {
            case VK_RETURN:
                runTypedCommand();
                return TRUE;
            case VK_UP:
                recall(-1);
                return TRUE;
            case VK_DOWN:
                recall(+1);
                return TRUE;
            default:
                break;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void MainWindow::runTypedCommand() {
    const std::wstring line = textOf(m_commandLine);
    ::SetWindowTextW(m_commandLine, L"");
    if (!line.empty() && (m_typed.empty() || m_typed.back() != line)) {
        m_typed.push_back(line);
    }
    m_recalled = m_typed.size();
    run(line);
}

void MainWindow::runSoon(std::wstring line) {
    m_soon.push_back(std::move(line));
    PostMessage(kRunSoon);
}

LRESULT MainWindow::OnRunSoon(WPARAM, LPARAM) {
    if (!m_soon.empty()) {
        const std::wstring line = m_soon.front();
        m_soon.erase(m_soon.begin());
        run(line);
    }
    return 0;
}

void MainWindow::run(const std::wstring& line) {
    const bool goOn = m_runner(line);
    if (!IsWindow()) {
        return;
    }
    refreshTitle();
    if (!goOn) {
        DestroyWindow();
    }
}

void MainWindow::recall(int step) {
    if (m_typed.empty()) {
        return;
    }
    if (step < 0 && m_recalled > 0) {
        --m_recalled;
    } else if (step > 0 && m_recalled < m_typed.size()) {
        ++m_recalled;
    }
    const std::wstring text = m_recalled < m_typed.size() ? m_typed[m_recalled] : std::wstring();
    ::SetWindowTextW(m_commandLine, text.c_str());
    const auto end = static_cast<LPARAM>(text.size());
    ::SendMessageW(m_commandLine, EM_SETSEL, static_cast<WPARAM>(end), end);
}

void MainWindow::layOut(int width, int height) {
    const int commandTop = height - kMargin - kLineHeight;
    ::MoveWindow(m_history, kMargin, kMargin, width - 2 * kMargin, commandTop - 2 * kMargin, TRUE);
    ::MoveWindow(m_prompt, kMargin, commandTop, kPromptWidth, kLineHeight, TRUE);
    ::MoveWindow(m_commandLine, kMargin + kPromptWidth, commandTop, width - 2 * kMargin - kPromptWidth, kLineHeight,
                 TRUE);
}

void MainWindow::OnSize(UINT, int cx, int cy) {
    if (m_history != nullptr) {
        layOut(cx, cy);
    }
}

// Typing always goes to the command line when the window is activated.
void MainWindow::OnSetFocus(CWnd*) {
    if (m_commandLine != nullptr) {
        ::SetFocus(m_commandLine);
    }
}

void MainWindow::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    lpMMI->ptMinTrackSize = POINT{320, 200};
}

void MainWindow::OnDestroy() {
    m_history = m_prompt = m_commandLine = nullptr;
    PostQuitMessage(0);
}

}  // namespace korvex::app
