// The host's main window with real controls: its texts fit their controls at the display's
// DPI, the label before the command line is painted after the window grows, Escape clears
// the command line, the history keeps its latest line in view and stays quick and bounded
// with long lines.
#include <windows.h>
#include <gmock/gmock.h>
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
    // A null window takes the messages of all windows on this thread, the child controls included.
    // PeekMessageW returns at once when the queue is empty, where GetMessageW would wait.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message that is handled here must not be dispatched as well, or the edit control would
        // act on the same key again.
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

// Each test has a window of its own and really shows it, because the checks read pixels and
// positions from the live controls.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_window.Create());
        m_window.ShowWindow(SW_SHOWNORMAL);
        m_window.UpdateWindow();
        runPending();
    }
    // Runs even when SetUp fails, as GoogleTest calls TearDown in either case.
    void TearDown() override { m_window.DestroyWindow(); }

    // Resizes the window (or shows it as asked) and lets it lay out and paint.
    void show(int command) {
        m_window.ShowWindow(command);
        m_window.UpdateWindow();
        runPending();
    }
    void resize(int width, int height) {
        // SWP_NOMOVE and SWP_NOZORDER make the call ignore the null window and the two zeros, so
        // only the size changes.
        m_window.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        m_window.UpdateWindow();
        runPending();
    }

    // Declared before the window, whose callback appends to it: members are destroyed in reverse
    // order, so the list outlives the window.
    std::vector<std::wstring> m_ran;
    MainWindow m_window{[this](const std::wstring& line) {
        m_ran.push_back(line);
        return true;
    }};
};

// The size of the text in the control's own font.
SIZE textExtent(HWND control, const std::wstring& text) {
    const HDC dc = ::GetDC(control);
    // A fresh device context holds the system font, so without selecting the control's own font
    // the measure would be wrong. The previous font goes back before the context is released.
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return extent;
}

int fontHeight(HWND control) {
    const HDC dc = ::GetDC(control);
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    // The ascent and descent together, without the extra leading a font may suggest between lines.
    return metrics.tmHeight;
}

// The display's DPI as text is drawn at it: the scripts that run this test set it in the
// prefix and name it in KX_EXPECTED_DPI.
int displayDpi() {
    const HDC screen = ::GetDC(nullptr);
    // The vertical pixels per logical inch, 96 at normal scaling.
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

TEST_F(MainWindowTest, TheLabelAndTheCommandLineHoldTheirTextAtTheDisplaysDpi) {
    wchar_t expected[16] = {};
    // The call returns 0 when the variable is not set, so a run without the scripts leaves the DPI
    // unchecked and still tests the layout.
    if (::GetEnvironmentVariableW(L"KX_EXPECTED_DPI", expected, 16) > 0) {
        ASSERT_EQ(displayDpi(), _wtoi(expected));
    }
    // The opened size comes first, because the window stays small once it has been resized.
    for (const bool smallest : {false, true}) {
        SCOPED_TRACE(smallest ? "at the smallest size" : "as opened");
        if (smallest) {
            resize(1, 1);  // the window keeps its smallest tracking size
        }
        RECT label{};
        ::GetClientRect(m_window.prompt(), &label);
        // A client rectangle starts at 0, 0, so its right and bottom are the width and height that
        // the text has to fit.
        const SIZE text = textExtent(m_window.prompt(), AfxGetWindowText(m_window.prompt()));
        EXPECT_LE(text.cx, label.right) << "the label's text is cut";
        EXPECT_LE(text.cy, label.bottom);
        // EM_GETRECT gives the area in which the edit control draws its text. It can be smaller
        // than the client area, so a line could be cut although the control looks tall enough.
        RECT line{};
        ::SendMessageW(m_window.commandLine(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&line));
        EXPECT_LE(fontHeight(m_window.commandLine()), line.bottom - line.top) << "typed text is cut";
        RECT typing{};
        ::GetClientRect(m_window.commandLine(), &typing);
        EXPECT_GE(typing.right, 10 * textExtent(m_window.commandLine(), L"0").cx) << "no room to type";
    }
}

TEST_F(MainWindowTest, TheWindowShowsTheProgramsOwnIcon) {
    // A stock icon is a shared handle, so comparing handles is enough to tell whether the window
    // class fell back to it.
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
    // The corner pixel serves as the background, so the label's text must not reach the corner.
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
    // Without a lower bound, a label that is never painted would give 0 each time and pass the
    // comparisons below.
    ASSERT_GT(opened, 20) << "the label shows no text";
    resize(1000, 700);
    // The count must be equal and not just above 0, so a label painted only in part after the
    // resize fails too.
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
    // This line is typed but never entered, so it must reach neither m_ran nor the lines that can
    // be recalled.
    kxtest::PostText(line, L"SAVEAS half typed");
    runPending();
    kxtest::PostKey(line, VK_ESCAPE);
    runPending();
    EXPECT_EQ(AfxGetWindowText(line), L"");
    EXPECT_EQ(m_ran, std::vector<std::wstring>{L"OPEN plan.dwg"}) << "Escape runs nothing";
    EXPECT_TRUE(::IsWindow(m_window.m_hWnd)) << "Escape does not close the window";

    // Only one line was entered, so the second Up asks for one older than the oldest. Escape has
    // to put recall back to its start for the next Up to find that line.
    kxtest::PostKey(line, VK_UP);
    kxtest::PostKey(line, VK_UP);
    kxtest::PostKey(line, VK_ESCAPE);
    kxtest::PostKey(line, VK_UP);
    runPending();
    EXPECT_EQ(AfxGetWindowText(line), L"OPEN plan.dwg");
}

// True when the history's last character lies inside the control's view.
bool latestLineInView(HWND history) {
    const int length = ::GetWindowTextLengthW(history);
    // Asks for the last character, at length - 1, because an index past the end has no position
    // and gives -1.
    const LRESULT position = ::SendMessageW(history, EM_POSFROMCHAR, static_cast<WPARAM>(length - 1), 0);
    RECT view{};
    ::SendMessageW(history, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&view));
    // The position is packed as two 16-bit halves. A line scrolled above the view has a negative
    // y, so the half must be read as signed: 0xFFF0 is -16 and not 65520.
    const int y = static_cast<short>(HIWORD(position));
    return position != -1 && y >= view.top && y + fontHeight(history) <= view.bottom;
}

TEST_F(MainWindowTest, TheHistoryKeepsItsLatestLineInViewThroughResizes) {
    // So many lines overflow the view, and the latest one shows only if the control has scrolled
    // to it.
    for (int i = 1; i <= 200; ++i) {
        m_window.appendHistory(L"Result line " + std::to_wstring(i));
    }
    runPending();
    ASSERT_TRUE(latestLineInView(m_window.history()));
    // The steps build on each other: "restored" brings back the size from "enlarged". A width of 0
    // marks a step that uses the show command; in the other rows the command is not used.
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
        if (step.size.cx != 0) {
            resize(step.size.cx, step.size.cy);
        } else {
            show(step.command);
        }
        EXPECT_TRUE(latestLineInView(m_window.history()));
    }
}

TEST_F(MainWindowTest, ALongLineIsRunWholeAndShownCut) {
    // The word and its space are 11 characters, so the whole line has 100011.
    const std::wstring longLine = L"FROBNICATE " + std::wstring(100000, L'x');
    // As pasted: the edit control's own limit applies.
    ::SendMessageW(m_window.commandLine(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(longLine.c_str()));
    kxtest::PostKey(m_window.commandLine(), VK_RETURN);
    runPending();
    ASSERT_EQ(m_ran.size(), 1u);
    ASSERT_EQ(m_ran[0].size(), longLine.size()) << "the pasted line was cut";
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 100,000
    // characters.
    EXPECT_TRUE(m_ran[0] == longLine);

    m_window.appendHistory(L"Command: " + longLine);
    m_window.appendHistory(L"Error: Unknown command.");
    const std::wstring shown = AfxGetWindowText(m_window.history());
    EXPECT_LT(shown.size(), korvex::app::kShownLineLength + 100);
    // "Command: " adds 9 characters before the line, hence the 9: of 100020 characters, all beyond
    // the shown length are counted in the note.
    EXPECT_THAT(shown, HasSubstr(L"x\u2026 (" + std::to_wstring(longLine.size() + 9 - korvex::app::kShownLineLength) +
                                 L" more characters)\r\nError: Unknown command."));
}

TEST_F(MainWindowTest, TheHistoryDropsItsOldestEntriesAndKeepsTheLatest) {
    const std::wstring entry(1000, L'e');
    // About three times the limit in all, so at least two thirds of the entries have to be dropped
    // on the way.
    const std::size_t entries = 3 * MainWindow::kHistoryLimit / entry.size();
    for (std::size_t i = 0; i < entries; ++i) {
        m_window.appendHistory(std::to_wstring(i) + L":" + entry);
    }
    const std::wstring shown = AfxGetWindowText(m_window.history());
    EXPECT_LE(shown.size(), MainWindow::kHistoryLimit);
    // Trimming must not go too far either: a history emptied down to its newest entry would fail
    // here.
    EXPECT_GT(shown.size(), MainWindow::kHistoryLimit / 2);
    EXPECT_THAT(shown, EndsWith(L"\r\n" + std::to_wstring(entries - 1) + L":" + entry));
    // An entry such as "7:" and 1000 letters has its colon at 1 and its break at 1 + 1000 + 1 =
    // 1002. If the cut fell among the letters, the first colon would belong to the next entry and
    // lie behind the first break.
    EXPECT_EQ(shown.find(L"\r\n"), shown.find(L':') + entry.size() + 1) << "an entry is cut at the start";
    // Removing text from the start must not leave the view scrolled away from the end.
    EXPECT_TRUE(latestLineInView(m_window.history()));
}

}  // namespace
