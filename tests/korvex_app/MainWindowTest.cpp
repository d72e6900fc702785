// The host's main window with real controls: its texts fit their controls at the display's
// DPI, the label before the command line is painted after the window grows, Escape clears
// the command line, a command's prompt waits for the typed line, the history keeps its latest
// line in view and stays quick and bounded with long lines, also when given while hidden.
#include <windows.h>
#include <gmock/gmock.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "framework/PreTranslate.h"
#include "korvex/app/HistoryText.h"
#include "korvex/app/MainWindow.h"
#include "tests/support/KeyInput.h"
#include "framework/WindowText.h"

namespace {

using korvex::app::MainWindow;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// Handles the pending messages as the application's loop does, the window's own keys first.
void runPending() {
    MSG msg;
    // The loop ends as soon as the queue is empty, so a test goes on once everything it posted has
    // been handled. PeekMessageW also hands out WM_PAINT while part of a window is invalid, so
    // painting is done by then too.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message taken here is finished. Dispatching it as well would hand a key the window has
        // already acted on to the edit control.
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

// Each test gets a new window of its own. The window's callback records the command lines it is
// given in m_ran, so a test posts input, calls runPending and then compares m_ran and the
// controls' texts.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test's body, so no test works on a window that was not
        // created.
        ASSERT_TRUE(m_window.Create());
        m_window.ShowWindow(SW_SHOWNORMAL);
        // UpdateWindow sends WM_PAINT straight to the window, past the queue. runPending then
        // handles what was posted meanwhile.
        m_window.UpdateWindow();
        runPending();
    }
    void TearDown() override { m_window.DestroyWindow(); }

    // Resizes the window (or shows it as asked) and lets it lay out and paint.
    void show(int command) {
        m_window.ShowWindow(command);
        m_window.UpdateWindow();
        runPending();
    }
    void resize(int width, int height) {
        // The two flags make the null window and the position 0, 0 count for nothing. Width and
        // height are those of the whole window with its frame, not of its client area.
        m_window.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        m_window.UpdateWindow();
        runPending();
    }

    // Declared before m_window, and so destroyed after it: the window's callback writes to this
    // vector through the captured this.
    std::vector<std::wstring> m_ran;
    MainWindow m_window{[this](const std::wstring& line) {
        m_ran.push_back(line);
        return true;
    }};
};

// The size of the text in the control's own font.
SIZE textExtent(HWND control, const std::wstring& text) {
    const HDC dc = ::GetDC(control);
    // A device context from GetDC starts with the system font, so without this selection the
    // extent would be that of another font than the control draws with. The previous font goes
    // back before the context is released.
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return extent;
}

// The height of a whole line, ascent and descent together, whatever letters it holds.
int fontHeight(HWND control) {
    const HDC dc = ::GetDC(control);
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return metrics.tmHeight;
}

TEST_F(MainWindowTest, TheLabelAndTheCommandLineHoldTheirTextAtTheDisplaysDpi) {
    // The order matters: the size as opened can only be checked before the window is shrunk.
    for (const bool smallest : {false, true}) {
        SCOPED_TRACE(smallest ? "at the smallest size" : "as opened");
        if (smallest) {
            resize(1, 1);  // the window keeps its smallest tracking size
        }
        // A client rectangle starts at 0, 0, so right and bottom are the label's width and height.
        RECT label{};
        ::GetClientRect(m_window.prompt(), &label);
        const SIZE text = textExtent(m_window.prompt(), AfxGetWindowText(m_window.prompt()));
        EXPECT_LE(text.cx, label.right) << "the label's text is cut";
        EXPECT_LE(text.cy, label.bottom);
        // EM_GETRECT gives the rectangle the edit control draws its text in, which can be smaller
        // than the client area. The height of a typed line has to fit in this one.
        RECT line{};
        ::SendMessageW(m_window.commandLine(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&line));
        EXPECT_LE(fontHeight(m_window.commandLine()), line.bottom - line.top) << "typed text is cut";
        RECT typing{};
        ::GetClientRect(m_window.commandLine(), &typing);
        // Room for at least ten digits has to remain beside the label, even at the smallest size.
        EXPECT_GE(typing.right, 10 * textExtent(m_window.commandLine(), L"0").cx) << "no room to type";
    }
}

TEST_F(MainWindowTest, TheWindowShowsTheProgramsOwnIcon) {
    // Loaded without an instance, this is the system's shared icon. Its handle is the same at each
    // load, so comparing handles is enough to tell that the class uses another one.
    const HICON system = ::LoadIconW(nullptr, IDI_APPLICATION);
    for (const int which : {GCLP_HICON, GCLP_HICONSM}) {
        const auto icon = reinterpret_cast<HICON>(::GetClassLongPtrW(m_window.m_hWnd, which));
        EXPECT_NE(icon, nullptr) << which;
        EXPECT_NE(icon, system) << which;
    }
}

// The label's pixels that differ from the window's background: its text, once painted.
int paintedPixels(HWND control) {
    RECT client{};
    ::GetClientRect(control, &client);
    const HDC dc = ::GetDC(control);
    // The corner pixel stands for the background, so the label's text must leave the top left
    // corner free. Pixels are read from the window on the display: where they are covered,
    // GetPixel gives the same invalid colour for each and they count as unpainted.
    const COLORREF background = ::GetPixel(dc, 0, 0);
    int painted = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            painted += ::GetPixel(dc, x, y) != background ? 1 : 0;
        }
    }
    ::ReleaseDC(control, dc);
    return painted;
}

TEST_F(MainWindowTest, TheLabelIsPaintedAfterTheWindowGrowsOrIsMaximised) {
    const int opened = paintedPixels(m_window.prompt());
    // Without this floor a label that is never painted would pass the comparisons below as 0
    // equals 0.
    ASSERT_GT(opened, 20) << "the label shows no text";
    resize(1000, 700);
    // The count does not depend on the label's size, since added area is background. An equal
    // count therefore means that the same text was painted again.
    EXPECT_EQ(paintedPixels(m_window.prompt()), opened) << "enlarged";
    show(SW_MAXIMIZE);
    EXPECT_EQ(paintedPixels(m_window.prompt()), opened) << "maximised";
    show(SW_RESTORE);
    EXPECT_EQ(paintedPixels(m_window.prompt()), opened) << "restored";
}

TEST_F(MainWindowTest, EscapeClearsTheCommandLineAndRecallStartsAgainFromTheLatest) {
    const HWND line = m_window.commandLine();
    kxtest::PostText(line, L"OPEN plan.dwg");
    kxtest::PostKey(line, VK_RETURN);
    // Typed after Enter but never entered. Nothing is handled before runPending, and the queue
    // keeps the order of the posts.
    kxtest::PostText(line, L"SAVEAS half typed");
    runPending();
    kxtest::PostKey(line, VK_ESCAPE);
    runPending();
    EXPECT_EQ(AfxGetWindowText(line), L"");
    EXPECT_EQ(m_ran, std::vector<std::wstring>{L"OPEN plan.dwg"}) << "Escape runs nothing";
    EXPECT_TRUE(::IsWindow(m_window.m_hWnd)) << "Escape does not close the window";

    // Only one line has been run, so the second Up finds nothing older. Escape then ends the
    // recall, and the last Up has to bring the latest line again. It also shows that the half
    // typed line cleared above was not kept for recall.
    kxtest::PostKey(line, VK_UP);
    kxtest::PostKey(line, VK_UP);
    kxtest::PostKey(line, VK_ESCAPE);
    kxtest::PostKey(line, VK_UP);
    runPending();
    EXPECT_EQ(AfxGetWindowText(line), L"OPEN plan.dwg");
}

// What a test does once the window waits at a prompt: a timer of the thread's, which only the
// wait's own loop can see to.
struct AtThePrompt {
    std::function<void()> act;
    // Tells a prompt that really waited from one that returned at once: it stays false unless the
    // timer was dispatched.
    bool reached = false;
};
// A timer procedure takes no pointer of the caller's, so the object reaches it through this
// global. It points to a local of the test and is set only around readLine.
AtThePrompt* g_atThePrompt = nullptr;

// A thread timer repeats until it is killed, so it is killed first: act runs once, even if it
// handles messages itself.
void CALLBACK actAtThePrompt(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    g_atThePrompt->reached = true;
    g_atThePrompt->act();
}

TEST_F(MainWindowTest, AtAPromptEnterGivesTheTypedLineAndEscapeOrClosingTheWindowGivesNone) {
    const std::wstring prompt = L"Name of the custom property to change:";
    // The handles are copied because the last case destroys the window, and they are still needed
    // afterwards to ask whether it exists.
    const HWND window = m_window.m_hWnd;
    const HWND line = m_window.commandLine();
    const HWND label = m_window.prompt();
    const struct {
        const char* what;
        std::function<void()> input;
        // Enter on an empty line gives an empty text, while Escape or closing gives no value at
        // all. The two must not be confused.
        std::optional<std::wstring> given;
    } cases[] = {
        {"a line typed",
         [&] {
             kxtest::PostText(line, L"two words");
             kxtest::PostKey(line, VK_RETURN);
         },
         L"two words"},
        {"nothing typed", [&] { kxtest::PostKey(line, VK_RETURN); }, L""},
        {"Escape",
         [&] {
             kxtest::PostText(line, L"half");
             kxtest::PostKey(line, VK_ESCAPE);
         },
         std::nullopt},
        // The last: the window is gone after it.
        {"the window closed", [&] { ::PostMessageW(window, WM_CLOSE, 0, 0); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring shown;
        bool fits = false;
        // This runs inside readLine, the only time the label shows the prompt, so its text and
        // width are taken here and checked later. The captured locals outlive the call.
        AtThePrompt at{[&] {
            shown = AfxGetWindowText(label);
            RECT room{};
            ::GetClientRect(label, &room);
            fits = textExtent(label, shown).cx <= room.right;
            c.input();
        }};
        g_atThePrompt = &at;
        ::SetTimer(nullptr, 0, 10, actAtThePrompt);
        // Does not return before the input posted by act has been handled. The timer set above is
        // what brings that input, 10 milliseconds or more into the wait.
        const std::optional<std::wstring> given = m_window.readLine(prompt);
        g_atThePrompt = nullptr;
        ASSERT_TRUE(at.reached);
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(shown, prompt);
        EXPECT_TRUE(fits) << "the prompt is cut";
        EXPECT_TRUE(m_ran.empty()) << "Enter at a prompt runs no command";
        // After the last case the label and the command line are gone with the window, so their
        // texts can only be checked in the earlier cases.
        if (::IsWindow(window)) {
            EXPECT_EQ(AfxGetWindowText(label), L"Command:");
            EXPECT_EQ(AfxGetWindowText(line), L"");
        }
    }
    EXPECT_FALSE(::IsWindow(window));
    MSG quit{};
    // The wait's own loop must not swallow WM_QUIT, or the application's loop would never end.
    // Taking it off the queue here also keeps it from the tests that follow on this thread.
    EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the application is still told to end";
    EXPECT_EQ(m_window.readLine(prompt), std::nullopt) << "a prompt with the window gone gets no answer";
}

// True when the history's last character lies inside the control's view.
bool latestLineInView(HWND history) {
    const int length = ::GetWindowTextLengthW(history);
    const LRESULT position = ::SendMessageW(history, EM_POSFROMCHAR, static_cast<WPARAM>(length - 1), 0);
    RECT view{};
    ::SendMessageW(history, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&view));
    const int y = static_cast<short>(HIWORD(position));
    // The whole height of the line has to be inside, so a last line that shows only its upper half
    // does not count.
    return position != -1 && y >= view.top && y + fontHeight(history) <= view.bottom;
}

TEST_F(MainWindowTest, TheHistoryKeepsItsLatestLineInViewThroughResizes) {
    // Two hundred lines are far more than the window can show at any size set below, so the view
    // has to be scrolled.
    for (int i = 1; i <= 200; ++i) {
        m_window.appendHistory(L"Result line " + std::to_wstring(i));
    }
    runPending();
    ASSERT_TRUE(latestLineInView(m_window.history()));
    const struct {
        const char* what;
        int command;
        SIZE size;
    } steps[] = {
        {"shrunk", SW_SHOWNORMAL, {420, 260}},
        {"enlarged", SW_SHOWNORMAL, {1000, 700}},
        {"maximised", SW_MAXIMIZE, {}},
        {"restored", SW_RESTORE, {}},
        {"shrunk again", SW_SHOWNORMAL, {400, 240}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // A row without a size is a show command. Each step starts from the state the one before
        // left, so "restored" goes back to 1000 by 700.
        if (step.size.cx != 0) {
            resize(step.size.cx, step.size.cy);
        } else {
            show(step.command);
        }
        EXPECT_TRUE(latestLineInView(m_window.history()));
    }
}

TEST_F(MainWindowTest, ALongLineIsRunWholeAndShownCut) {
    // 11 characters and 100,000 more make 100,011, far above the 32,767 an edit control takes by
    // default. The line arrives whole only if the command line's limit was raised.
    const std::wstring longLine = L"FROBNICATE " + std::wstring(100000, L'x');
    // As pasted: the edit control's own limit applies.
    ::SendMessageW(m_window.commandLine(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(longLine.c_str()));
    kxtest::PostKey(m_window.commandLine(), VK_RETURN);
    runPending();
    ASSERT_EQ(m_ran.size(), 1u);
    ASSERT_EQ(m_ran[0].size(), longLine.size()) << "the pasted line was cut";
    // Compared inside EXPECT_TRUE, so that a failure does not print both long texts.
    EXPECT_TRUE(m_ran[0] == longLine);

    m_window.appendHistory(L"Command: " + longLine);
    m_window.appendHistory(L"Error: Unknown command.");
    const std::wstring shown = AfxGetWindowText(m_window.history());
    EXPECT_LT(shown.size(), korvex::app::kShownLineLength + 100);
    // "Command: " adds 9 characters, so 100,020 were given, and the note must count those beyond
    // kShownLineLength. The x before the ellipsis shows that the cut falls within the long word.
    EXPECT_THAT(shown, HasSubstr(L"x\u2026 (" + std::to_wstring(longLine.size() + 9 - korvex::app::kShownLineLength) +
                                 L" more characters)\r\nError: Unknown command."));
}

// A hidden window (a script's) leaves its history control as it was, since the control lays
// out every line it is given; shown, it holds what a window shown throughout would.
TEST_F(MainWindowTest, TheHistoryDropsItsOldestEntriesAndKeepsTheLatestShownOrHidden) {
    const std::wstring entry(1000, L'e');
    // Three times what the history may hold, so most of the entries have to be dropped in each
    // pass.
    const std::size_t entries = 3 * MainWindow::kHistoryLimit / entry.size();
    // Counts on through both passes, so the entries of the second cannot be taken for those of the
    // first.
    std::size_t given = 0;
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "given while hidden, then shown" : "given while shown");
        const std::wstring before = AfxGetWindowText(m_window.history());
        if (hidden) {
            show(SW_HIDE);
        }
        for (std::size_t i = 0; i < entries; ++i, ++given) {
            m_window.appendHistory(std::to_wstring(given) + L":" + entry);
        }
        if (hidden) {
            EXPECT_TRUE(AfxGetWindowText(m_window.history()) == before) << "the hidden control took lines";
            show(SW_SHOWNORMAL);
        }
        const std::wstring shown = AfxGetWindowText(m_window.history());
        EXPECT_LE(shown.size(), MainWindow::kHistoryLimit);
        // Dropping old entries must not empty the history much further than the limit asks.
        EXPECT_GT(shown.size(), MainWindow::kHistoryLimit / 2);
        // The loop has already stepped past the last entry, hence given - 1. The text ends with
        // the entry itself, without a line break after it.
        EXPECT_THAT(shown, EndsWith(L"\r\n" + std::to_wstring(given - 1) + L":" + entry));
        // The first entry must be whole: with a four-digit number the colon is at 4 and the line
        // break at 4 + 1000 + 1 = 1005. If the text began among the e's, the first colon found
        // would be the next entry's, after the break.
        EXPECT_EQ(shown.find(L"\r\n"), shown.find(L':') + entry.size() + 1) << "an entry is cut at the start";
        EXPECT_TRUE(latestLineInView(m_window.history()));
    }
}

}  // namespace
