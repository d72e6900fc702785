// Where a dialog opens: centred on its owner, never beyond the work area of its monitor,
// however large it was when it was closed; a resizable one shows a size grip in its corner.
#include <gmock/gmock.h>

#include "host/KxUiDialog.h"
#include "tests/support/DialogSettingsRoot.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SampleDialogIds.h"
#include "tests/support/TestMainWindow.h"

namespace {

using kxtest::RunSteps;
using kxtest::TestMainWindow;

RECT WindowRect(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return r;
}

// The nearest monitor is asked for, so a window wholly off the screen still yields a work area.
// GetMonitorInfo needs cbSize filled in beforehand.
RECT WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

void ExpectWithin(const RECT& inner, const RECT& outer) {
    EXPECT_GE(inner.left, outer.left);
    EXPECT_GE(inner.top, outer.top);
    EXPECT_LE(inner.right, outer.right);
    EXPECT_LE(inner.bottom, outer.bottom);
}

// The sum of two opposite edges is twice the centre, which avoids halving. The tolerance of 1
// covers an odd difference: a width of 51 in 0 to 100 placed at 24 ends at 75, and 24 + 75 = 99
// against 100.
void ExpectCentredOn(const RECT& inner, const RECT& outer) {
    EXPECT_NEAR(inner.left + inner.right, outer.left + outer.right, 1);
    EXPECT_NEAR(inner.top + inner.bottom, outer.top + outer.bottom, 1);
}

// Runs the dialog and gives back its window rectangle as it opened.
RECT OpenedRect(
    CKxUiDialog& dialog, const std::function<void()>& beforeClosing = [] {}) {
    // The rectangle is taken before beforeClosing runs, so a callback that resizes the dialog
    // changes what is remembered but not what is returned.
    RECT opened{};
    RunSteps(dialog, {[&] {
                 opened = WindowRect(dialog.m_hWnd);
                 beforeClosing();
                 dialog.EndDialog(IDCANCEL);
             }});
    return opened;
}

// Each instance sets the same name; the reopening test counts on a second object picking up the
// size that the first had when it closed.
class Resizable : public CKxUiDialog {
public:
    Resizable() : CKxUiDialog(IDD_KT_RESIZABLE) { SetDialogName(L"Placed"); }
};

TEST(Placement, ADialogEnlargedAndClosedReopensWithinTheWorkAreaCentredOnItsOwner) {
    kxtest::DialogSettingsRoot root;
    TestMainWindow owner;
    ::SetWindowPos(owner.hWnd(), nullptr, 300, 200, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT work = WorkAreaOf(owner.hWnd());

    Resizable first;
    // The new rectangle overhangs the work area on every side: 100 at the left, 70 at the top, 300
    // - 100 = 200 at the right and 200 - 70 = 130 at the bottom.
    const RECT opened = OpenedRect(first, [&] {
        ::SetWindowPos(first.m_hWnd, nullptr, work.left - 100, work.top - 70, work.right - work.left + 300,
                       work.bottom - work.top + 200, SWP_NOZORDER);
    });
    ExpectCentredOn(opened, WindowRect(owner.hWnd()));

    Resizable second;
    const RECT reopened = OpenedRect(second);
    // A size equal to the work area's, together with ExpectWithin below, leaves the work area
    // itself as the one rectangle that passes.
    EXPECT_EQ(reopened.right - reopened.left, work.right - work.left);
    EXPECT_EQ(reopened.bottom - reopened.top, work.bottom - work.top);
    ExpectWithin(reopened, work);
}

TEST(Placement, AnOwnerNearTheEdgeLeavesTheDialogWhollyOnTheWorkArea) {
    kxtest::DialogSettingsRoot root;
    TestMainWindow owner;
    const RECT work = WorkAreaOf(owner.hWnd());
    // The owner is 300 x 200, so just 50 x 50 of it stays on the work area at the first corner and
    // 60 x 40 at the second. Its centre lies outside both times, and a dialog merely centred on it
    // would stick out.
    for (const POINT corner : {POINT{work.left - 250, work.top - 150}, POINT{work.right - 60, work.bottom - 40}}) {
        SCOPED_TRACE(testing::Message() << "owner at " << corner.x << "," << corner.y);
        ::SetWindowPos(owner.hWnd(), nullptr, corner.x, corner.y, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        Resizable dialog;
        const RECT opened = OpenedRect(dialog);
        ExpectWithin(opened, work);
    }
}

TEST(Placement, WithoutAVisibleOwnerTheDialogIsCentredOnTheWorkArea) {
    kxtest::DialogSettingsRoot root;
    TestMainWindow owner(TestMainWindow::Visibility::kHidden);
    ::SetWindowPos(owner.hWnd(), nullptr, -2000, -2000, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    Resizable dialog;
    const RECT opened = OpenedRect(dialog);
    ExpectCentredOn(opened, WorkAreaOf(owner.hWnd()));
}

TEST(Placement, ARememberedSizeFollowsTheScaleItWasStoredAt) {
    kxtest::DialogSettingsRoot root;
    TestMainWindow owner;
    Resizable first;
    // This run also closes a dialog of the same name, so the values below must be set after it or
    // its own size would replace them.
    const RECT original = OpenedRect(first);
    const UINT dpi = ::GetDpiForWindow(owner.hWnd());
    // The added 60 and 30 tell a restored size from the one the dialog has by default. With a
    // width of 400 at 96 dpi, wanted is 460; 920 is stored at 192 dpi and 920 * 96 / 192 gives 460
    // again, with no rounding to allow for.
    const SIZE wanted{original.right - original.left + 60, original.bottom - original.top + 30};

    // Stored on a screen of twice the present scale: twice as many pixels for the same size.
    Resizable second;
    second.SetDialogData(L"WindowWidth", static_cast<DWORD>(2 * wanted.cx));
    second.SetDialogData(L"WindowHeight", static_cast<DWORD>(2 * wanted.cy));
    second.SetDialogData(L"WindowDpi", 2 * dpi);
    const RECT reopened = OpenedRect(second);
    EXPECT_EQ(reopened.right - reopened.left, wanted.cx);
    EXPECT_EQ(reopened.bottom - reopened.top, wanted.cy);
}

// The grip: a size-box scroll bar among the dialog's children.
HWND SizeGripOf(HWND dialog) {
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        ::GetClassNameW(child, name, 32);
        // The class is checked before the style, because the low style bits mean something
        // different in each window class.
        if (::CompareStringOrdinal(name, -1, L"ScrollBar", -1, TRUE) == CSTR_EQUAL &&
            (::GetWindowLongPtrW(child, GWL_STYLE) & SBS_SIZEGRIP))
            return child;
    }
    return nullptr;
}

void ExpectGripInTheCorner(HWND dialog) {
    const HWND grip = SizeGripOf(dialog);
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(::IsWindowVisible(grip));
    RECT client{};
    ::GetClientRect(dialog, &client);
    // Brought into the dialog's client coordinates, where the client rectangle starts at 0,0, so
    // the right and bottom edges can be compared directly.
    RECT r = WindowRect(grip);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, client.bottom);
    EXPECT_GT(r.right - r.left, 0);
    EXPECT_GT(r.bottom - r.top, 0);
}

TEST(Placement, AResizableDialogShowsASizeGripThatKeepsToItsCorner) {
    kxtest::DialogSettingsRoot root;
    TestMainWindow owner;
    Resizable dialog;
    RunSteps(dialog, {[&] {
                          ExpectGripInTheCorner(dialog.m_hWnd);
                          const RECT r = WindowRect(dialog.m_hWnd);
                          dialog.SetWindowPos(nullptr, 0, 0, r.right - r.left + 70, r.bottom - r.top + 45,
                                              SWP_NOMOVE | SWP_NOZORDER);
                      },
                      [&] {
                          ExpectGripInTheCorner(dialog.m_hWnd);
                          dialog.ShowWindow(SW_MAXIMIZE);
                      },
                      [&] {
                          // IsWindowVisible gives FALSE for a null handle too, so this holds
                          // whether the grip is hidden or gone while maximized; the next step
                          // needs it back in the corner.
                          EXPECT_FALSE(::IsWindowVisible(SizeGripOf(dialog.m_hWnd)));
                          dialog.ShowWindow(SW_RESTORE);
                      },
                      [&] {
                          ExpectGripInTheCorner(dialog.m_hWnd);
                          dialog.EndDialog(IDOK);
                      }});

    // The counterpart: a dialog that is not resizable has no grip at all.
    CKxUiDialog fixed(IDD_KT_LIST);
    RunSteps(fixed, {[&] {
                 EXPECT_EQ(SizeGripOf(fixed.m_hWnd), nullptr);
                 fixed.EndDialog(IDOK);
             }});
}

}  // namespace
