#include "korvex/app/MainWindow.h"

#include <algorithm>
#include "framework/WinThread.h"
#include "framework/WindowText.h"
#include "korvex/app/AppResources.h"
#include "korvex/core/Documents.h"

namespace korvex::app {
namespace {

constexpr wchar_t kWindowClass[] = L"KorvexMainWindow";
constexpr wchar_t kPromptText[] = L"Command:";
constexpr int kHistoryId = 100;
constexpr int kPromptId = 101;
constexpr int kCommandLineId = 102;
constexpr int kDefaultDpi = 96;

// Sizes at 96 DPI, scaled to the window's.
constexpr RECT kPlacement{80, 60, 80 + 760, 60 + 480};
constexpr SIZE kSmallest{320, 200};

int scaled(int pixels, UINT dpi) {
    // At 144 DPI the 760 pixels of width become 760 * 144 / 96 = 1140; MulDiv rounds to the
    // nearest pixel.
    return MulDiv(pixels, static_cast<int>(dpi), kDefaultDpi);
}
constexpr UINT kRunSoon = WM_APP + 1;

// The window class: its procedure is the plain default, as the object's message map handles
// the window once it is subclassed.
bool registerWindowClass() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_KORVEX));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_KORVEX), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    // A class registered earlier in this process serves as well, so a second Create does not fail
    // here.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND createChild(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, DWORD exStyle, int id) {
    return CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// What the layout needs of the font: its height and average width, and the prompt's width.
struct FontMetrics {
    int height;
    int averageWidth;
    int promptWidth;
};

FontMetrics measure(HWND window, HFONT font, const std::wstring& promptText) {
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE prompt{};
    GetTextExtentPoint32W(dc, promptText.c_str(), static_cast<int>(promptText.size()), &prompt);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return {static_cast<int>(metrics.tmHeight), static_cast<int>(metrics.tmAveCharWidth), static_cast<int>(prompt.cx)};
}

}  // namespace

BEGIN_MESSAGE_MAP(MainWindow, CWnd)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_GETMINMAXINFO()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_DPICHANGED, OnDpiChanged)
    ON_MESSAGE(kRunSoon, OnRunSoon)
END_MESSAGE_MAP()

MainWindow::MainWindow(Runner runner) : m_runner(std::move(runner)) {}

BOOL MainWindow::Create() {
    if (!registerWindowClass()) {
        return FALSE;
    }
    const UINT dpi = GetDpiForSystem();
    const RECT placement{scaled(kPlacement.left, dpi), scaled(kPlacement.top, dpi), scaled(kPlacement.right, dpi),
                         scaled(kPlacement.bottom, dpi)};
    if (!CreateEx(0, kWindowClass, L"Korvex", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, placement, nullptr, 0)) {
        return FALSE;
    }
    m_history = createChild(m_hWnd, L"Edit", L"",
                            WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_NOHIDESEL,
                            WS_EX_CLIENTEDGE, kHistoryId);
    m_prompt = createChild(m_hWnd, L"Static", kPromptText, SS_CENTERIMAGE | SS_NOPREFIX | SS_ENDELLIPSIS, 0, kPromptId);
    m_commandLine = createChild(m_hWnd, L"Edit", L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kCommandLineId);
    if (m_history == nullptr || m_prompt == nullptr || m_commandLine == nullptr) {
        DestroyWindow();
        return FALSE;
    }
    // The history keeps to its own bound (kHistoryLimit), and a pasted command line comes in
    // whole: neither is cut at the edit control's small default, which would run a command
    // other than the one pasted.
    ::SendMessageW(m_history, EM_SETLIMITTEXT, 0, 0);
    ::SendMessageW(m_commandLine, EM_SETLIMITTEXT, 0, 0);
    applyFont();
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
    // A long line is cut, as wrapping it costs time that grows with the square of its length.
    m_historyBacklog.add(shownInHistory(text));
    // The control lays out every line it is given, at a cost that grows with its length: a
    // script's hidden window would spend most of the run on lines no one sees.
    if (IsWindowVisible()) {
        showBacklog();
    }
}

void MainWindow::showBacklog() {
    if (!m_historyBacklog.pending()) {
        return;
    }
    // Only the ends of the control change, so it lays out the new lines alone.
    const HistoryChange change = m_historyBacklog.take();
    if (change.dropped > 0) {
        ::SendMessageW(m_history, EM_SETSEL, 0, static_cast<LPARAM>(change.dropped));
        ::SendMessageW(m_history, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
    }
    const auto end = static_cast<WPARAM>(::GetWindowTextLengthW(m_history));
    ::SendMessageW(m_history, EM_SETSEL, end, static_cast<LPARAM>(end));
    ::SendMessageW(m_history, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(change.appended.c_str()));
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
                if (m_reading == Reading::waiting) {
                    m_answer = AfxGetWindowText(m_commandLine);
                    ::SetWindowTextW(m_commandLine, L"");
                    m_reading = Reading::answered;
                } else {
                    runTypedCommand();
                }
                return TRUE;
            case VK_ESCAPE:
                ::SetWindowTextW(m_commandLine, L"");
                m_recalled = m_typed.size();
                if (m_reading == Reading::waiting) {
                    m_reading = Reading::cancelled;
                }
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
    const std::wstring line = AfxGetWindowText(m_commandLine);
    ::SetWindowTextW(m_commandLine, L"");
    // Only a repeat of the last command is left out: A, A is kept as A, but A, B, A is kept in
    // full. An empty line is not remembered, though it is still run.
    if (!line.empty() && (m_typed.empty() || m_typed.back() != line)) {
        m_typed.push_back(line);
    }
    m_recalled = m_typed.size();
    // Comes last because the command may destroy the window; the text was read and the control
    // cleared while both surely existed.
    run(line);
}

std::optional<std::wstring> MainWindow::readLine(const std::wstring& prompt) {
    if (m_commandLine == nullptr || m_reading != Reading::no) {
        return std::nullopt;
    }
    m_reading = Reading::waiting;
    ::SetWindowTextW(m_commandLine, L"");
    showPrompt(prompt);
    waitForLine();
    const bool answered = m_reading == Reading::answered;
    m_reading = Reading::no;
    if (m_commandLine != nullptr) {
        showPrompt(kPromptText);
    }
    return answered ? std::optional<std::wstring>(std::move(m_answer)) : std::nullopt;
}

// The loop of the application, nested: the window and any other of the thread stay
// responsive. It leaves the temporary window objects alone, unlike the application's loop when
// idle: the command that waits may hold one.
void MainWindow::waitForLine() {
    MSG msg;
    while (m_reading == Reading::waiting) {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1) {
            return;
        }
        if (got == 0) {
            // The application is quitting (the window closed, say): the prompt is cancelled
            // and the outer loop is told.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!AfxGetThread()->PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

void MainWindow::showPrompt(const std::wstring& prompt) {
    ::SetWindowTextW(m_prompt, prompt.c_str());
    RECT client;
    GetClientRect(&client);
    layOut(client.right, client.bottom);
}

void MainWindow::runSoon(std::wstring line) {
    // One message is posted for each line queued, and OnRunSoon takes one line for each message,
    // so the lines start in the order given.
    m_soon.push_back(std::move(line));
    PostMessage(kRunSoon);
}

LRESULT MainWindow::OnRunSoon(WPARAM, LPARAM) {
    if (!m_soon.empty()) {
        // The line is copied and taken off the queue before it runs. A command that shows a dialog
        // handles messages meanwhile, and a further kRunSoon arriving then must find the next
        // line, not this one again.
        const std::wstring line = m_soon.front();
        m_soon.erase(m_soon.begin());
        run(line);
    }
    return 0;
}

void MainWindow::run(const std::wstring& line) {
    const bool goOn = m_runner(line);
    // The runner may have closed the window itself; then there is no title to set and nothing left
    // to destroy.
    if (!IsWindow()) {
        return;
    }
    refreshTitle();
    if (!goOn) {
        DestroyWindow();
    }
}

// Moves through m_typed and stops at both ends. With three commands and m_recalled at 3, Up shows
// index 2, then 1, then 0 and stays there; Down from 2 reaches 3, which shows an empty line.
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
    // The caret goes behind the text, ready for the command to be extended.
    const auto end = static_cast<LPARAM>(text.size());
    ::SendMessageW(m_commandLine, EM_SETSEL, static_cast<WPARAM>(end), end);
}

void MainWindow::applyFont() {
    NONCLIENTMETRICSW metrics{};
    // The system call reads the size to know which form of the structure it is given, and fails
    // without it.
    metrics.cbSize = sizeof metrics;
    const UINT dpi = GetDpiForWindow(m_hWnd);
    Font font;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        font.reset(CreateFontIndirectW(&metrics.lfMessageFont));
    }
    // The stock font stands in when no font could be made. It is not put into m_font, since it
    // belongs to the system and is not ours to delete.
    const HFONT chosen = font ? font.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (HWND control : {m_history, m_prompt, m_commandLine}) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(chosen), TRUE);
    }
    // Replacing m_font deletes the previous font, so this waits until every control has been given
    // the new one.
    m_font = std::move(font);
}

void MainWindow::layOut(int width, int height) {
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(m_prompt, WM_GETFONT, 0, 0));
    const FontMetrics metrics = measure(m_hWnd, font, AfxGetWindowText(m_prompt));
    const int margin = metrics.averageWidth;
    // An edit line: the text, its frame and some air, as the dialog manager sizes one.
    const int lineHeight = metrics.height + metrics.height / 2 + 2 * GetSystemMetrics(SM_CYEDGE);
    // A long prompt leaves half the line for typing.
    const int promptWidth = std::min(metrics.promptWidth + metrics.averageWidth, (width - 2 * margin) / 2);
    const int commandTop = height - margin - lineHeight;
    // Moved together, and each repainted whole: copying a control's old pixels to its new
    // place would show whatever covered that place meanwhile.
    HDWP batch = BeginDeferWindowPos(3);
    const auto place = [&batch](HWND control, int x, int y, int cx, int cy) {
        if (batch != nullptr) {
            batch = DeferWindowPos(batch, control, nullptr, x, y, cx > 0 ? cx : 0, cy > 0 ? cy : 0,
                                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        }
    };
    place(m_history, margin, margin, width - 2 * margin, commandTop - 2 * margin);
    place(m_prompt, margin, commandTop, promptWidth, lineHeight);
    place(m_commandLine, margin + promptWidth, commandTop, width - 2 * margin - promptWidth, lineHeight);
    if (batch != nullptr) {
        EndDeferWindowPos(batch);
    }
    showLatestHistory();
}

void MainWindow::showLatestHistory() {
    ::SendMessageW(m_history, WM_VSCROLL, SB_BOTTOM, 0);
}

void MainWindow::OnSize(UINT nType, int cx, int cy) {
    // A minimized window reports a size of 0 by 0, for which a layout would be wasted.
    if (m_history != nullptr && nType != SIZE_MINIMIZED) {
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
    // Windows can ask for the limits during creation, before m_hWnd is set; Create sizes the
    // window by the system's DPI too.
    const UINT dpi = m_hWnd != nullptr ? GetDpiForWindow(m_hWnd) : GetDpiForSystem();
    lpMMI->ptMinTrackSize = POINT{scaled(kSmallest.cx, dpi), scaled(kSmallest.cy, dpi)};
}

// Sent before the window shows: its history is complete when it is first painted.
void MainWindow::OnShowWindow(BOOL bShow, UINT) {
    if (bShow && m_history != nullptr) {
        showBacklog();
    }
}

// Moved to a monitor of another DPI: the font and the layout follow, at the size offered.
LRESULT MainWindow::OnDpiChanged(WPARAM, LPARAM lParam) {
    const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
    // The font comes first, because the resize below can send WM_SIZE and so lay out the controls,
    // which must already measure the new font.
    applyFont();
    SetWindowPos(nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(&client);
    // Repeated here because no WM_SIZE comes when the client area keeps its size, though the font
    // has changed.
    layOut(client.right, client.bottom);
    return 0;
}

void MainWindow::OnDestroy() {
    // The child windows go with their parent. With the handles cleared, a later appendHistory or
    // OnSize returns at once, even if a command is still running.
    m_history = m_prompt = m_commandLine = nullptr;
    PostQuitMessage(0);
}

}  // namespace korvex::app
