// The list control wrapper, and the redraw guard and direct cell runs that bulk changes to a
// list run inside.
#include <gmock/gmock.h>

#include <vector>

#include "framework/Dialog.h"
#include "framework/ListCtrl.h"
#include "framework/RedrawGuard.h"
#include "framework/WindowText.h"
#include "tests/framework/FrameworkTestIds.h"

namespace {

using testing::ElementsAre;

// A list that notes each switch of its drawing and still carries it out, so that a test can check
// both the number and the order of the switches.
class RedrawRecordingList : public CListCtrl {
public:
    // The wParam of each WM_SETREDRAW in order of arrival: FALSE switches drawing off, TRUE on
    // again.
    std::vector<WPARAM> redraws;
    LRESULT OnSetRedraw(WPARAM wParam, LPARAM) {
        redraws.push_back(wParam);
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RedrawRecordingList, CListCtrl)
    ON_MESSAGE(WM_SETREDRAW, OnSetRedraw)
END_MESSAGE_MAP()

// A list that answers its own insert notifications and leaves the rest to its parent.
class SelfAnsweringList : public CListCtrl {
public:
    std::vector<UINT> answered;
    BOOL OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult) override {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (message != WM_NOTIFY || code != LVN_INSERTITEM) {
            return FALSE;
        }
        answered.push_back(code);
        *pResult = 0;
        return TRUE;
    }
};

// A parent whose map would take both notifications.
class HearingDialog : public CDialog {
public:
    std::vector<UINT> heard;
    void OnListNotify(NMHDR* header, LRESULT* pResult) {
        heard.push_back(header->code);
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HearingDialog, CDialog)
    ON_NOTIFY(LVN_INSERTITEM, IDC_FW_LIST, OnListNotify)
    ON_NOTIFY(LVN_DELETEITEM, IDC_FW_LIST, OnListNotify)
END_MESSAGE_MAP()

class ListWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_FW_LIST));
        // A hidden window collects no update region, and the guard test looks for one. The window
        // is shown without being activated.
        dialog.ShowWindow(SW_SHOWNOACTIVATE);
        // The list must be bound to its control before the columns are added, as they go to the
        // control's window.
        ASSERT_TRUE(list.SubclassDlgItem(IDC_FW_LIST, &dialog));
        list.InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
        list.InsertColumn(1, L"Value", LVCFMT_LEFT, 100, 1);
    }
    CDialog dialog;
    RedrawRecordingList list;
};

TEST_F(ListWindow, NestedGuardsSwitchDrawingOnceAndInvalidateAtTheEnd) {
    list.UpdateWindow();
    ::ValidateRect(list.m_hWnd, nullptr);
    {
        CRedrawGuard outer(list);
        {
            CRedrawGuard inner(list.m_hWnd);
            for (int row = 0; row < 50; ++row) {
                list.InsertItem(row, L"row");
            }
        }
        EXPECT_THAT(list.redraws, ElementsAre(FALSE));
    }
    EXPECT_THAT(list.redraws, ElementsAre(FALSE, TRUE));
    EXPECT_TRUE(::GetUpdateRect(list.m_hWnd, nullptr, FALSE));
    EXPECT_EQ(list.GetItemCount(), 50);
}

TEST_F(ListWindow, GuardOfAWindowDestroyedMeanwhileDoesNothing) {
    {
        CRedrawGuard guard(list);
        dialog.DestroyWindow();
    }
    // The guard ends after its window has gone, so no TRUE follows the FALSE of its start.
    EXPECT_THAT(list.redraws, ElementsAre(FALSE));
}

TEST_F(ListWindow, ItemTextOfAnyLengthComesBackWhole) {
    const std::wstring longText(1000, L'x');
    list.InsertItem(0, L"first");
    list.SetItemText(0, 1, longText);
    EXPECT_EQ(list.GetItemText(0, 0), L"first");
    EXPECT_EQ(list.GetItemText(0, 1), longText);
    // A row that does not exist gives an empty text.
    EXPECT_EQ(list.GetItemText(5, 0), L"");
    // Far beyond any first guess at a cell's length.
    const std::wstring longerText(300000, L'y');
    list.InsertItem(1, longerText);
    EXPECT_EQ(list.GetItemText(1, 0), longerText);
}

TEST_F(ListWindow, ItemTextOfAListWithoutAWindowIsEmpty) {
    list.InsertItem(0, L"first");
    // Kept before the window goes, so that the free function can be tried with the handle of a
    // destroyed window as well as with null.
    const HWND gone = list.m_hWnd;
    dialog.DestroyWindow();
    EXPECT_EQ(list.GetItemText(0, 0), L"");
    EXPECT_EQ(AfxGetListCellText(gone, 0, 0), L"");
    EXPECT_EQ(AfxGetListCellText(nullptr, 0, 0), L"");
}

TEST_F(ListWindow, ExtendedStyleIsReplacedWhole) {
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_HEADERDRAGDROP);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Had the second call merged its styles into the first, all four would be set here.
    EXPECT_EQ(list.GetExtendedStyle(), static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
}

TEST_F(ListWindow, SelectionIsWalkedFromTheLastFoundRow) {
    for (int row = 0; row < 5; ++row) {
        list.InsertItem(row, std::to_wstring(row));
    }
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 2u);
    const int first = list.GetNextItem(-1, LVNI_SELECTED);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(list.GetNextItem(first, LVNI_SELECTED), 3);
    EXPECT_EQ(list.GetNextItem(3, LVNI_SELECTED), -1);
    list.DeleteItem(1);
    EXPECT_EQ(list.GetItemText(1, 0), L"2");
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
}

TEST_F(ListWindow, CellRectangleOfColumnZeroEndsWhereColumnOneStarts) {
    list.InsertItem(0, L"cell");
    list.SetColumnWidth(0, 80);
    RECT name{};
    RECT value{};
    // For subitem 0 the control itself answers LVIR_BOUNDS with the whole row, here 80 + 100 = 180
    // wide. The wrapper must cut that down to the first column's 80.
    ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, name));
    ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, value));
    EXPECT_EQ(name.right, value.left);
    EXPECT_EQ(name.right - name.left, 80);
    EXPECT_EQ(list.GetColumnWidth(0), 80);
    EXPECT_EQ(list.GetColumnCount(), 2);
}

TEST(ChildNotify, AControlAnswersItsOwnNotificationsBeforeItsParentHearsThem) {
    HearingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_FW_LIST));
    SelfAnsweringList list;
    ASSERT_TRUE(list.SubclassDlgItem(IDC_FW_LIST, &dialog));
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
    list.InsertItem(0, L"a");
    list.DeleteItem(0);
    EXPECT_THAT(list.answered, ElementsAre(static_cast<UINT>(LVN_INSERTITEM)));
    EXPECT_THAT(dialog.heard, ElementsAre(static_cast<UINT>(LVN_DELETEITEM))) << "what the list leaves";
    dialog.DestroyWindow();
}

}  // namespace
