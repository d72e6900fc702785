// Reading a window's text: whole, whatever length the window reports, and never more than
// it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <source_location>
#include <string>

#include "framework/WindowText.h"
#include "tests/support/CallerTrace.h"

namespace {

// What a window of the test class holds and how it answers.
struct Answers {
    std::wstring text;
    LRESULT reportedLength;  // the answer to WM_GETTEXTLENGTH
    LRESULT overstatement;   // added to the count WM_GETTEXT answers
};

LRESULT CALLBACK AnsweringProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until `AnsweringWindow` sets it, so the messages sent during creation get the default
    // handling.
    const auto* answers = reinterpret_cast<const Answers*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (answers && message == WM_GETTEXTLENGTH) {
        return answers->reportedLength;
    }
    if (answers && message == WM_GETTEXT) {
        const size_t room = static_cast<size_t>(wParam);
        // Without this, `room - 1` would wrap round to a huge count and the copy would run past
        // the buffer.
        if (room == 0) {
            return 0;
        }
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        // One place is kept for the terminator: with room for 256, a text of 100000 gives 255
        // characters.
        const size_t copied = std::min(room - 1, answers->text.size());
        std::copy_n(answers->text.data(), copied, buffer);
        buffer[copied] = L'\0';
        // For "abc" with 40 added the answer is 43, though only 3 characters and the terminator
        // were written. A reader that believed it would return what happened to be in the buffer.
        return static_cast<LRESULT>(copied) + answers->overstatement;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

// The window keeps only the address of `answers`, so the caller has to keep that object alive
// until the window is destroyed.
HWND AnsweringWindow(const Answers& answers, std::source_location caller = std::source_location::current()) {
    const kxtest::CallerTrace trace(caller);
    // Static, so the class is registered once: a second registration under the same name would
    // fail.
    static const ATOM windowClass = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &AnsweringProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KxAfx.Test.AnsweringWindow";
        return ::RegisterClassExW(&wc);
    }();
    EXPECT_NE(windowClass, 0);
    const HWND hWnd = ::CreateWindowExW(0, L"KxAfx.Test.AnsweringWindow", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr,
                                        nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&answers));
    return hWnd;
}

TEST(WindowText, ComesBackWholeWhateverLengthTheWindowReports) {
    const std::wstring longText(100000, L'w');
    // A reported length of 254 gives the first read a buffer of 256, as long as a short text's.
    const std::wstring fits(254, L'f');
    // With the terminator this fills all 256 places. The count of 255 is also what a longer text
    // cut short would give, so the reader cannot tell from it that the text is whole. The 254
    // characters of `fits` leave one place free and settle it.
    const std::wstring fillsIt(255, L'g');
    const struct Case {
        const char* what;
        Answers answers;
    } cases[] = {
        {"the length as it is", {longText, 100000, 0}},    {"no length at all", {longText, 0, 0}},
        {"a length too short", {longText, 99999, 0}},      {"a length too long", {L"short", 5000, 0}},
        {"a count beyond what it wrote", {L"abc", 3, 40}}, {"an empty text", {L"", 0, 0}},
        {"a short text that fits", {fits, 254, 0}},        {"a short text that fills the buffer", {fillsIt, 254, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND hWnd = AnsweringWindow(c.answers);
        EXPECT_EQ(AfxGetWindowText(hWnd), c.answers.text);
        ::DestroyWindow(hWnd);
    }
}

TEST(WindowText, OfNoWindowIsEmpty) {
    const Answers answers{L"gone", 4, 0};
    // Gives a handle that was once real, so the test covers a stale handle as well as null.
    const HWND hWnd = AnsweringWindow(answers);
    ::DestroyWindow(hWnd);
    EXPECT_EQ(AfxGetWindowText(hWnd), L"");
    EXPECT_EQ(AfxGetWindowText(nullptr), L"");
}

}  // namespace
