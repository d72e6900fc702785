// The list control wrapper, and the redraw guard and direct cell runs that bulk changes to a
// list run inside.
#include <gmock/gmock.h>

#include <vector>

#include "framework/Dialog.h"
#include "framework/ListCtrl.h"
#include "framework/RedrawGuard.h"
#include "framework/WindowText.h"
#include "tests/framework/FrameworkTestIds.h"
#include "tests/support/SentMessages.h"

namespace {

using testing::ElementsAre;

class RedrawRecordingList : public CListCtrl {
public:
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

// A list whose own map takes one of the cell messages.
class SetTextWatchingList : public CListCtrl {
public:
    int setTexts = 0;
    LRESULT OnSetItemText(WPARAM, LPARAM) {
        ++setTexts;
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SetTextWatchingList, CListCtrl)
    ON_MESSAGE(LVM_SETITEMTEXTW, OnSetItemText)
END_MESSAGE_MAP()

bool IsCellMessage(UINT message) {
    return message == LVM_INSERTITEMW || message == LVM_SETITEMTEXTW || message == LVM_GETITEMTEXTW ||
           message == LVM_SETITEMW || message == LVM_GETITEMW;
}

// Counts the cell messages sent to a window as messages, seen by a hook of the thread.
class CellMessageCount {
public:
    explicit CellMessageCount(HWND window)
        : m_watch([this, window](const CWPSTRUCT& sent) {
              if (sent.hwnd == window && IsCellMessage(sent.message)) ++count;
          }) {}
    int count = 0;

private:
    kxtest::SentMessages m_watch;
};

// Fills two rows of two cells and the data of one and reads them back: two inserts, two
// texts set, the data set, four texts and the data read.
std::vector<std::wstring> FillAndReadBack(CListCtrl& list) {
    list.InsertItem(0, L"a");
    list.InsertItem(LVIF_TEXT, 1, L"b", 0, 0, 0, 0);
    list.SetItemText(0, 1, L"1");
    list.SetItemText(1, 1, L"2");
    list.SetItemData(1, 7);
    return {list.GetItemText(0, 0), list.GetItemText(0, 1), list.GetItemText(1, 0), list.GetItemText(1, 1),
            std::to_wstring(list.GetItemData(1))};
}

class ListWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_FW_LIST));
        dialog.ShowWindow(SW_SHOWNOACTIVATE);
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
            for (int row = 0; row < 50; ++row)
                list.InsertItem(row, L"row");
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
    EXPECT_THAT(list.redraws, ElementsAre(FALSE));
}

TEST_F(ListWindow, ItemTextOfAnyLengthComesBackWhole) {
    const std::wstring longText(1000, L'x');
    list.InsertItem(0, L"first");
    list.SetItemText(0, 1, longText);
    EXPECT_EQ(list.GetItemText(0, 0), L"first");
    EXPECT_EQ(list.GetItemText(0, 1), longText);
    EXPECT_EQ(list.GetItemText(5, 0), L"");
    // Far beyond any first guess at a cell's length.
    const std::wstring longerText(300000, L'y');
    list.InsertItem(1, longerText);
    EXPECT_EQ(list.GetItemText(1, 0), longerText);
}

TEST_F(ListWindow, ItemTextOfAListWithoutAWindowIsEmpty) {
    list.InsertItem(0, L"first");
    const HWND gone = list.m_hWnd;
    dialog.DestroyWindow();
    EXPECT_EQ(list.GetItemText(0, 0), L"");
    EXPECT_EQ(AfxGetListCellText(gone, 0, 0), L"");
    EXPECT_EQ(AfxGetListCellText(nullptr, 0, 0), L"");
}

TEST_F(ListWindow, ExtendedStyleIsReplacedWhole) {
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_HEADERDRAGDROP);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    EXPECT_EQ(list.GetExtendedStyle(), static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
}

TEST_F(ListWindow, SelectionIsWalkedFromTheLastFoundRow) {
    for (int row = 0; row < 5; ++row)
        list.InsertItem(row, std::to_wstring(row));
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
    ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, name));
    ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, value));
    EXPECT_EQ(name.right, value.left);
    EXPECT_EQ(name.right - name.left, 80);
    EXPECT_EQ(list.GetColumnWidth(0), 80);
    EXPECT_EQ(list.GetColumnCount(), 2);
}

TEST_F(ListWindow, DirectCellsReachTheListUnseenByTheThreadsHooksInNestedRuns) {
    const CellMessageCount seen(list.m_hWnd);
    {
        const CListCtrl::DirectCells outer(list);
        {
            const CListCtrl::DirectCells inner(list);
            EXPECT_THAT(FillAndReadBack(list), ElementsAre(L"a", L"1", L"b", L"2", L"7"));
        }
        EXPECT_EQ(list.GetItemText(1, 1), L"2");
        EXPECT_EQ(seen.count, 0);
    }
    EXPECT_EQ(list.GetItemText(1, 1), L"2");
    EXPECT_EQ(seen.count, 1);
}

TEST(DirectCells, AreSentWhereSomethingOnTheWayWouldSeeThem) {
    // A procedure put above the framework's, forwarding all it gets.
    static WNDPROC s_framework = nullptr;
    static int s_forwarded = 0;
    const WNDPROC above = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (IsCellMessage(message)) ++s_forwarded;
        return ::CallWindowProcW(s_framework, window, message, wParam, lParam);
    };
    struct Case {
        const char* what;
        bool subclassedAbove;
    };
    for (const Case& c :
         {Case{"a map entry for one of the messages", false}, Case{"a procedure above the framework's", true}}) {
        SCOPED_TRACE(c.what);
        CDialog dialog;
        ASSERT_TRUE(dialog.Create(IDD_FW_LIST));
        SetTextWatchingList watching;
        CListCtrl plain;
        CListCtrl& list = c.subclassedAbove ? plain : static_cast<CListCtrl&>(watching);
        ASSERT_TRUE(list.SubclassDlgItem(IDC_FW_LIST, &dialog));
        list.InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
        list.InsertColumn(1, L"Value", LVCFMT_LEFT, 100, 1);
        s_forwarded = 0;
        if (c.subclassedAbove) {
            s_framework = reinterpret_cast<WNDPROC>(
                ::SetWindowLongPtrW(list.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(above)));
        }
        const CellMessageCount seen(list.m_hWnd);
        {
            const CListCtrl::DirectCells run(list);
            EXPECT_THAT(FillAndReadBack(list), ElementsAre(L"a", L"1", L"b", L"2", L"7"));
        }
        // Every one of the ten cell messages is sent.
        EXPECT_EQ(seen.count, 10);
        EXPECT_EQ(watching.setTexts, c.subclassedAbove ? 0 : 2);
        EXPECT_EQ(s_forwarded, c.subclassedAbove ? 10 : 0);
        if (c.subclassedAbove) ::SetWindowLongPtrW(list.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_framework));
        dialog.DestroyWindow();
    }
}

}  // namespace
