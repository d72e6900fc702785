// Subclassed windows: the object's map first, the window's own procedure for the rest, also
// when another subclass was put on top of ours before our object let go.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Edit.h"

namespace {

// Messages from WM_APP up are left to the application, so the edit control answers them with 0.
// Any other answer comes from an object's map.
constexpr UINT kAsk = WM_APP + 7;
constexpr UINT kThrow = WM_APP + 8;

class AnsweringEdit : public CEdit {
public:
    // Each object gets its own number, so an answer tells which object gave it.
    explicit AnsweringEdit(LRESULT answer) : m_answer(answer) {}
    LRESULT OnAsk(WPARAM, LPARAM) { return m_answer; }
    LRESULT OnThrow(WPARAM, LPARAM) { throw std::runtime_error("handler failed"); }
    DECLARE_MESSAGE_MAP()

private:
    LRESULT m_answer;
};

BEGIN_MESSAGE_MAP(AnsweringEdit, CEdit)
    ON_MESSAGE(kAsk, OnAsk)
    ON_MESSAGE(kThrow, OnThrow)
END_MESSAGE_MAP()

WNDPROC g_belowOther = nullptr;

// Stands for foreign code that subclasses after us and passes everything to the procedure it
// found.
LRESULT CALLBACK OtherSubclass(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcW(g_belowOther, hWnd, message, wParam, lParam);
}

class Subclass : public testing::Test {
protected:
    void SetUp() override {
        hWnd = ::CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(hWnd, nullptr);
    }
    void TearDown() override {
        if (::IsWindow(hWnd)) {
            ::DestroyWindow(hWnd);
        }
    }
    HWND hWnd = nullptr;
};

TEST_F(Subclass, MapAnswersFirstAndTheControlDoesTheRest) {
    AnsweringEdit edit(5);
    ASSERT_TRUE(edit.SubclassWindow(hWnd));
    // The window already belongs to `edit`, so the temporary object is refused. Its destruction
    // must not disturb the window either: the next answer is still 5.
    EXPECT_FALSE(AnsweringEdit(6).SubclassWindow(hWnd));
    EXPECT_EQ(::SendMessageW(hWnd, kAsk, 0, 0), 5);
    ::SetWindowTextW(hWnd, L"typed");
    EXPECT_EQ(edit.GetWindowText(), L"typed");
    // The exception has to stop before it reaches the system's message dispatch; the sender just
    // gets 0.
    EXPECT_EQ(::SendMessageW(hWnd, kThrow, 0, 0), 0);
    EXPECT_EQ(edit.UnsubclassWindow(), hWnd);
    EXPECT_EQ(::SendMessageW(hWnd, kAsk, 0, 0), 0);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST_F(Subclass, LettingGoUnderAnotherSubclassKeepsTheWindowWorking) {
    {
        AnsweringEdit first(1);
        ASSERT_TRUE(first.SubclassWindow(hWnd));
        // `g_belowOther` now holds our procedure, and it is still called after `first` is gone.
        // From then on it has to pass messages to the edit control without touching the dead
        // object.
        g_belowOther = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OtherSubclass)));
    }
    EXPECT_EQ(::SendMessageW(hWnd, kAsk, 0, 0), 0);
    ::SetWindowTextW(hWnd, L"still an edit");
    AnsweringEdit second(2);
    // The new object goes on top of `OtherSubclass`, with the earlier layers still beneath it.
    ASSERT_TRUE(second.SubclassWindow(hWnd));
    EXPECT_EQ(::SendMessageW(hWnd, kAsk, 0, 0), 2);
    EXPECT_EQ(second.GetWindowText(), L"still an edit");
    ::DestroyWindow(hWnd);
    // The window went first, so the object has to drop its handle.
    EXPECT_EQ(second.m_hWnd, nullptr);
}

TEST_F(Subclass, CreatedWindowIsDestroyedWithItsObject) {
    HWND created = nullptr;
    {
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_POPUP, RECT{0, 0, 50, 20}, nullptr, 0));
        // Copied because `edit` is gone when the window is checked. Unlike a subclassed window,
        // one that the object created ends with it.
        created = edit.m_hWnd;
        EXPECT_TRUE(::IsWindow(created));
    }
    EXPECT_FALSE(::IsWindow(created));
}

}  // namespace
