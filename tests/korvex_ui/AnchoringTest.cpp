// Controls follow the growth of their dialog by exactly their declared share, computed from
// their place at initialisation however the dialog got to its size; the dialog cannot be
// made smaller than its template.
#include <gmock/gmock.h>

#include <map>
#include <source_location>

#include "host/KxUiDialog.h"
#include "tests/support/CallerTrace.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SampleDialogIds.h"

namespace {

using kxtest::RunSteps;

// Resizes a dialog whose controls have declared shares of its growth, and compares where each edge
// ends up with a computed table. OnInitDialog records the starting places and then makes the
// declarations; GrowBy sets the window's size, and ExpectMoved checks the difference between the
// current and the recorded places against TableFor. GrowBy measures from templateWindow, so the
// first step of a test has to fill that in before calling it.
class AnchoredDialog : public CKxUiDialog {
public:
    AnchoredDialog() : CKxUiDialog(IDD_KT_RESIZABLE) {}
    BOOL OnInitDialog() override {
        CKxUiDialog::OnInitDialog();
        // Recorded before any declaration, so the reference is the untouched template layout.
        for (int id : {IDOK, IDCANCEL, IDC_KT_NAME, IDC_KT_NOTES, IDC_KT_CORNER, IDC_KT_LABEL}) {
            initial[id] = Place(id);
        }
        MoveControlXY(IDOK, 100, 100);
        MoveControlXY(IDCANCEL, 100, 100);
        StretchControlX(IDC_KT_NAME, 100);
        StretchControlXY(IDC_KT_NOTES, 100, 100);
        // Declared twice: it grows with the width and moves with the height.
        StretchControlX(IDC_KT_CORNER, 100);
        MoveControlXY(IDC_KT_CORNER, 0, 100);
        MoveControlX(IDC_KT_LABEL, 50);
        // The result must be FALSE for a control the dialog does not have. The member starts as
        // TRUE, so the FALSE can only come from this call.
        missingDeclared = MoveControlX(IDC_KT_MISSING, 100);
        return TRUE;
    }
    // Gives the place in client coordinates, so moving the whole dialog would not count as a
    // change. The rectangle is mapped as its two corner points.
    RECT Place(int id) const {
        RECT r{};
        ::GetWindowRect(::GetDlgItem(m_hWnd, id), &r);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // The growth is counted from the template size, not from the current one: GrowBy(5, 1) after
    // GrowBy(91, 39) is a shrink.
    void GrowBy(int dx, int dy) {
        SetWindowPos(nullptr, 0, 0, templateWindow.cx + dx, templateWindow.cy + dy, SWP_NOMOVE | SWP_NOZORDER);
    }
    std::map<int, RECT> initial;
    SIZE templateWindow{};
    BOOL missingDeclared = TRUE;
};

struct Expected {
    int id;
    int left, top, right, bottom;  // change of each edge
};

// Each edge is compared on its own, so a control that moved cannot pass for one that stretched.
void ExpectMoved(const AnchoredDialog& dialog, const std::vector<Expected>& table,
                 std::source_location caller = std::source_location::current()) {
    const kxtest::CallerTrace trace(caller);
    for (const Expected& e : table) {
        const RECT before = dialog.initial.at(e.id);
        const RECT now = dialog.Place(e.id);
        EXPECT_EQ(now.left - before.left, e.left) << "control " << e.id;
        EXPECT_EQ(now.top - before.top, e.top) << "control " << e.id;
        EXPECT_EQ(now.right - before.right, e.right) << "control " << e.id;
        EXPECT_EQ(now.bottom - before.bottom, e.bottom) << "control " << e.id;
    }
}

std::vector<Expected> TableFor(int dx, int dy) {
    // For dx = 91 this is 92 / 2 = 46, from 45.5; for an even 90 it is 91 / 2, cut to 45; for 0 it
    // is 0.
    const int half = (dx + (dx >= 0 ? 1 : -1)) / 2;  // 50 % rounded half away from zero
    return {
        {IDOK, dx, dy, dx, dy},       {IDCANCEL, dx, dy, dx, dy},     {IDC_KT_NAME, 0, 0, dx, 0},
        {IDC_KT_NOTES, 0, 0, dx, dy}, {IDC_KT_CORNER, 0, dy, dx, dy}, {IDC_KT_LABEL, half, 0, half, 0},
    };
}

TEST(Anchoring, MovesAndStretchesByExactlyTheDeclaredShare) {
    AnchoredDialog dialog;
    RunSteps(dialog, {
                         [&] {
                             RECT r{};
                             dialog.GetWindowRect(&r);
                             dialog.templateWindow = SIZE{r.right - r.left, r.bottom - r.top};
                             EXPECT_FALSE(dialog.missingDeclared);
                             // An odd width makes the 50 % share fall on a half, so the rounding
                             // shows.
                             dialog.GrowBy(91, 57);
                         },
                         [&] {
                             ExpectMoved(dialog, TableFor(91, 57));
                             // Many small steps, a shrink on the way, then the same total growth.
                             for (int step = 1; step <= 13; ++step) {
                                 // The last step is 91 by 39. A layout that added up rounded steps
                                 // would go wrong here: 50 % of each 7 is 3.5, and thirteen steps
                                 // of 4 give 52 instead of 46.
                                 dialog.GrowBy(step * 7, step * 3);
                             }
                             dialog.GrowBy(5, 1);
                             dialog.GrowBy(91, 57);
                         },
                         [&] {
                             ExpectMoved(dialog, TableFor(91, 57));
                             // Back at the template size, each control must return to its recorded
                             // place with no rounding left over.
                             dialog.GrowBy(0, 0);
                         },
                         [&] {
                             ExpectMoved(dialog, TableFor(0, 0));
                             dialog.EndDialog(IDOK);
                         },
                     });
}

TEST(Anchoring, TheDialogCannotBeMadeSmallerThanItsTemplate) {
    AnchoredDialog dialog;
    MINMAXINFO info{};
    SIZE templateWindow{};
    RunSteps(dialog, {[&] {
                 RECT r{};
                 dialog.GetWindowRect(&r);
                 templateWindow = SIZE{r.right - r.left, r.bottom - r.top};
                 // SendMessage returns only after the dialog has filled in info, so the result can
                 // be checked once the dialog is gone. The minimum is an outer window size, which
                 // is why it is compared with the window rectangle and not the client area.
                 dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
                 dialog.EndDialog(IDOK);
             }});
    EXPECT_EQ(info.ptMinTrackSize.x, templateWindow.cx);
    EXPECT_EQ(info.ptMinTrackSize.y, templateWindow.cy);
}

}  // namespace
