// The Custom page on its real template: Delete and its button's state, show and hide, edits
// in place of both columns, and many rows.
#include <gmock/gmock.h>

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/RedrawGuard.h"
#include "host/KxUiEditListMessages.h"
#include "resources/resource.h"
#include "tests/dialogs/PageHost.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/MouseInput.h"
#include "framework/WindowText.h"

namespace kxtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Rows = std::vector<std::array<std::wstring, 2>>;

// Five rows, so that rows 1 and 3 can be selected with an unselected row before, between and after
// them.
const Rows kFiveRows = {{L"Client", L"Harbour Works"},
                        {L"Project", L"Pier 4"},
                        {L"Checked by", L"M. Ortega"},
                        {L"Phase", L"2"},
                        {L"Sheet", L"A1"}};

// Each test gets five rows and starts on the Custom page. Tests that loop over cases build their
// own PageHost instead of using this one.
class CustomPage : public DialogTest {
protected:
    void SetUp() override {
        host.rows = kFiveRows;
        host.firstPage = kCustomPage;
    }
    // Asks the window itself, so the tests see the button's real state and not what the page
    // believes it to be.
    bool DeleteEnabled() const { return ::IsWindowEnabled(host.DeleteButton()) != FALSE; }

    PageHost host;
};

TEST_F(CustomPage, ShowingOrHidingThePageClearsTheSelectionAndDisablesDelete) {
    RunSteps(host, {
                       [&] {
                           host.ClickRow(1);
                           // The second argument adds the row to the selection, where a plain
                           // click would replace it.
                           host.ClickRow(3, true);
                       },
                       [&] {
                           EXPECT_THAT(host.SelectedRows(), ElementsAre(1, 3));
                           EXPECT_TRUE(DeleteEnabled());
                           // Both keys have to be down when the posted Tab is handled, so they are
                           // released only in the next step.
                           HoldKeys({VK_CONTROL, VK_SHIFT});
                           PostKey(host.List(), VK_TAB);  // to the previous page
                       },
                       [&] {
                           HoldKeys({});
                           EXPECT_EQ(host.m_tab.GetActiveTab(), kStatsPage);
                           // This shows the clearing on hide, before the page is shown again.
                           EXPECT_THAT(host.SelectedRows(), IsEmpty());
                           EXPECT_FALSE(DeleteEnabled());
                           // Selected while the page is away: nothing tells the button so.
                           host.m_custom.m_propertyList.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
                           // Row 2 is now selected while the button is disabled. Without that
                           // selection there would be nothing left to clear when the page returns,
                           // and the later check would pass even if showing the page did nothing.
                           EXPECT_FALSE(DeleteEnabled());
                           HoldKeys({VK_CONTROL});
                           // Posted to the tab control, because the list belongs to the page that
                           // is now hidden.
                           PostKey(host.m_tab.m_hWnd, VK_TAB);  // back to the Custom page
                       },
                       [&] {
                           HoldKeys({});
                           EXPECT_EQ(host.m_tab.GetActiveTab(), kCustomPage);
                           EXPECT_THAT(host.SelectedRows(), IsEmpty());
                           EXPECT_FALSE(DeleteEnabled());
                           EXPECT_EQ(host.Rows(), kFiveRows);
                           host.EndDialog(IDOK);
                       },
                   });
}

// Rows 1 and 3 are not neighbours, so a shift of indices would show: once row 1 is out, "Phase"
// moves from 3 to 2 and "Sheet" from 4 to 3, and deleting the old index 3 would remove "Sheet"
// instead of "Phase".
TEST_F(CustomPage, DeleteButtonOrKeyRemovesTheSelectedRowsAndKeepsTheOthersInOrder) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Delete key" : "Delete button");
        PageHost page;
        page.rows = kFiveRows;
        page.firstPage = kCustomPage;
        RunSteps(page, {
                           [&] {
                               page.ClickRow(1);
                               page.ClickRow(3, true);
                           },
                           [&] {
                               // Both ways must end in the same state, including the focus: a
                               // click on the button moves it away from the list, and the last
                               // check expects it back there.
                               if (byKey) {
                                   PostKey(page.List(), VK_DELETE);
                               } else {
                                   PostClick(page.DeleteButton());
                               }
                           },
                           [&] {
                               EXPECT_EQ(page.Rows(), (Rows{kFiveRows[0], kFiveRows[2], kFiveRows[4]}));
                               EXPECT_THAT(page.SelectedRows(), IsEmpty());
                               EXPECT_FALSE(::IsWindowEnabled(page.DeleteButton()));
                               EXPECT_EQ(::GetFocus(), page.List()) << "the keyboard stays with the rows";
                               page.EndDialog(IDOK);
                           },
                       });
    }
}

// The list gives Delete a meaning of its own, removing rows, so a key that reached it from the
// editor would cost the user the whole row.
TEST_F(CustomPage, TheDeleteKeyInACellBeingEditedBelongsToTheEditor) {
    RunSteps(host, {
                       [&] {
                           host.ClickRow(1);
                           PostKey(host.List(), VK_F2);
                       },
                       [&] {
                           const HWND editor = host.m_custom.m_propertyList.GetCellEditor();
                           ASSERT_NE(editor, nullptr);
                           ::SendMessageW(editor, EM_SETSEL, 0, 0);
                           // The caret was put before the first character with nothing selected,
                           // so Delete takes just the "P" and Return commits "roject".
                           PostKey(editor, VK_DELETE);
                           PostKey(editor, VK_RETURN);
                       },
                       [&] {
                           // An unchanged row count shows that the key did not also delete the
                           // selected row.
                           EXPECT_EQ(host.Rows().size(), kFiveRows.size());
                           EXPECT_EQ(host.Rows()[1][0], L"roject");
                           host.EndDialog(IDOK);
                       },
                   });
}

// Follows the button through a committed name edit and a cancelled value edit, with the selection
// set by code at points where the page does not take notice, so that the edit's effect can be told
// from the selection's.
TEST_F(CustomPage, DeleteIsEnabledDuringANameEditDisabledDuringAValueEditAndKeepsItsStateAfter) {
    RunSteps(host, {
                       [&] {
                           host.ClickRow(1);
                           host.m_custom.m_propertyList.SetItemState(1, 0, LVIS_SELECTED);  // unseen by the page
                           PostKey(host.List(), VK_F2);
                       },
                       [&] {
                           EXPECT_TRUE(host.m_custom.m_editInProgress);
                           EXPECT_TRUE(DeleteEnabled()) << "a name edit enables Delete, whatever the selection";
                           ::SetWindowTextW(host.m_custom.m_propertyList.GetCellEditor(), L"Job");
                           // Return commits the new name; the value edit further down ends with
                           // Escape, so both ways out of an edit are covered.
                           PostKey(host.m_custom.m_propertyList.GetCellEditor(), VK_RETURN);
                       },
                       [&] {
                           EXPECT_FALSE(host.m_custom.m_editInProgress);
                           EXPECT_FALSE(DeleteEnabled()) << "the list took the focus back while the edit was on";
                           // Row 1 is selected again before the value edit, so the disabled button
                           // seen during that edit cannot be put down to an empty selection.
                           host.m_custom.m_propertyList.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED,
                                                                     LVIS_SELECTED | LVIS_FOCUSED);
                           // Shift+F2 opens the value, column 1, where F2 alone opens the name,
                           // column 0.
                           HoldKeys({VK_SHIFT});
                           PostKey(host.List(), VK_F2);
                       },
                       [&] {
                           HoldKeys({});
                           EXPECT_TRUE(host.m_custom.m_editInProgress);
                           EXPECT_FALSE(DeleteEnabled());
                           ::SetWindowTextW(host.m_custom.m_propertyList.GetCellEditor(), L"discarded");
                           PostKey(host.m_custom.m_propertyList.GetCellEditor(), VK_ESCAPE);
                       },
                       [&] {
                           EXPECT_FALSE(host.m_custom.m_editInProgress) << "a cancelled edit ends the editing state";
                           // Row 1 is still selected here, yet the button keeps the disabled state
                           // from the value edit; the click on row 3 is what updates it.
                           EXPECT_FALSE(DeleteEnabled());
                           // "Job" comes from the committed edit, and "Pier 4" is still there
                           // because the typed "discarded" was dropped.
                           EXPECT_EQ(host.Rows()[1], (std::array<std::wstring, 2>{L"Job", L"Pier 4"}));
                           // Each edit is heard as "cell edit", "begin" and "end", in that order.
                           // The committed edit ends with its new text, the cancelled one with
                           // kNoText, which is how the two are told apart.
                           EXPECT_THAT(
                               host.m_custom.heard,
                               ElementsAre(Heard{"cell edit", 0, L"Project", 0}, Heard{"begin", 0, L"Project", 1},
                                           Heard{"end", 0, L"Job", 0}, Heard{"cell edit", 1, L"Pier 4", -1},
                                           Heard{"begin", 1, L"Pier 4", 0}, Heard{"end", 1, kNoText, 0}));
                           host.ClickRow(3);
                       },
                       [&] {
                           EXPECT_TRUE(DeleteEnabled()) << "the next click brings the button up to date";
                           host.EndDialog(IDOK);
                       },
                   });
}

// One edit in place and its expected outcome. Column 0 is the name and column 1 the value.
struct RenameCase {
    const char* what;
    int row;
    int column;
    std::wstring typed;
    // The old text when the edit is refused, otherwise the same as typed.
    std::wstring cellAfter;
    // The dialogs expected to appear, with the text each names; empty when the edit is accepted
    // silently.
    std::vector<Shown> shown;
};

TEST_F(CustomPage, ANameChangedInPlaceIsKeptAsTypedUnlessAnotherRowHasIt) {
    const Rows rows = {{L"Client", L"Harbour Works"}, {L"Project", L"Pier 4"}, {L"Checked by", L""}};
    const KxStandardTaskDialogKind duplicate = KxStandardTaskDialogKind::DuplicateName;
    // Names are compared without regard to case and only with the other rows: "CLIENT" typed in
    // row 1 clashes with row 0, while "PROJECT" in row 1 meets only itself and is kept. The dialog
    // names the other row's spelling, not the typed one. White space counts, an empty name is
    // accepted, and values are not checked against names.
    const std::vector<RenameCase> cases = {
        {"another row's name in other case", 1, 0, L"CLIENT", L"Project", {{duplicate, L"Client"}}},
        {"a later row's name", 0, 0, L"checked BY", L"Client", {{duplicate, L"Checked by"}}},
        {"its own name in other case", 1, 0, L"PROJECT", L"PROJECT", {}},
        {"white space at the ends", 1, 0, L" Project ", L" Project ", {}},
        {"the empty text", 1, 0, L"", L"", {}},
        {"a value equal to a name", 1, 1, L"Client", L"Client", {}},
        {"a value with white space at the ends", 2, 1, L"  ", L"  ", {}},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.what);
        PageHost page;
        page.rows = rows;
        page.firstPage = kCustomPage;
        RunSteps(page,
                 {
                     [&] {
                         page.ClickRow(c.row);
                         // Shift is held only for the value column. Both branches name their type
                         // because a conditional expression cannot take bare braces.
                         HoldKeys(c.column == 1 ? std::initializer_list<int>{VK_SHIFT} : std::initializer_list<int>{});
                         PostKey(page.List(), VK_F2);
                     },
                     [&] {
                         HoldKeys({});
                         const HWND editor = page.m_custom.m_propertyList.GetCellEditor();
                         ASSERT_NE(editor, nullptr);
                         ::SetWindowTextW(editor, c.typed.c_str());
                         PostKey(editor, VK_RETURN);
                     },
                     [&] {
                         // Read from the list after the commit, so a refused name must have gone
                         // back to the old text by now.
                         EXPECT_EQ(page.m_custom.m_propertyList.GetItemText(c.row, c.column), c.cellAfter);
                         EXPECT_EQ(ShownDialogs(), c.shown);
                         EXPECT_EQ(::GetFocus(), page.List());
                         // The end of the edit is heard with the text as typed even when the name
                         // is then refused.
                         EXPECT_EQ(page.m_custom.heard.back(), (Heard{"end", c.column, c.typed, 0}));
                         page.EndDialog(IDOK);
                     },
                 });
        // The recorded dialogs belong to the fixture and outlive the page. Left in place, the
        // duplicate messages of the first two cases would turn up in the checks of the later ones.
        m_recorder.shown.clear();
    }
}

// Sends the message straight to the page, once with a foreign control id and once with a column
// that is neither name nor value. The page must return 0 and leave its state alone.
TEST_F(CustomPage, TheEditStartMessageOfAnotherControlOrColumnChangesNothing) {
    RunSteps(
        host, {[&] {
            host.ClickRow(1);
            // Delete has to be enabled first, since a value edit that was accepted would disable
            // it and so give itself away.
            ASSERT_TRUE(DeleteEnabled());
            NMLVDISPINFOW info{};
            // Column 1 would be a valid value edit, so only the control id can be the reason to
            // ignore the message.
            info.item.iSubItem = 1;
            EXPECT_EQ(
                host.m_custom.SendMessage(WM_EDITLIST_BEGINEDIT, IDC_CUSTOM_LIST + 1, reinterpret_cast<LPARAM>(&info)),
                0);
            // Now the id is right and the column is wrong: the list's columns are 0 and 1.
            info.item.iSubItem = 2;
            EXPECT_EQ(
                host.m_custom.SendMessage(WM_EDITLIST_BEGINEDIT, IDC_CUSTOM_LIST, reinterpret_cast<LPARAM>(&info)), 0);
            EXPECT_TRUE(DeleteEnabled());
            EXPECT_FALSE(host.m_custom.m_editInProgress);
            host.EndDialog(IDOK);
        }});
}

// What the page asks of the list and changes in it, seen from inside the list: how many rows
// its searches for the next selected row went over in all, and how many rows it changed
// while the list still drew itself.
struct ListWatch {
    // True until a WM_SETREDRAW with FALSE passes by, so a watch must start, or be reset, while
    // the list is drawing.
    bool drawing = true;
    long long rowsSearched = 0;
    int changes = 0;
    int changesWhileDrawing = 0;
};

// Subclass procedure; the reference data is the address of the ListWatch to fill.
LRESULT CALLBACK WatchList(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    ListWatch& watch = *reinterpret_cast<ListWatch*>(data);
    // Counted before the message is passed on, against the drawing state in force when it arrived.
    if (message == LVM_DELETEITEM || message == LVM_SETITEMSTATE) {
        ++watch.changes;
        watch.changesWhileDrawing += watch.drawing ? 1 : 0;
    }
    const LRESULT result = ::DefSubclassProc(list, message, wParam, lParam);
    if (message == WM_SETREDRAW) {
        watch.drawing = wParam != FALSE;
    } else if (message == LVM_GETNEXTITEM) {
        const auto found = static_cast<int>(result);
        // A search costs the distance from its start to the row found, or to the row count if none
        // is found. In 10 rows with the even ones selected, a walk from -1 costs 1 + 2 + 2 + 2 +
        // 2, then 10 - 8 for the last search: 11, one more than the row count. The cast turns the
        // start value -1 back from WPARAM.
        watch.rowsSearched += (found == -1 ? ListView_GetItemCount(list) : found) - static_cast<int>(wParam);
    }
    return result;
}

// The rows before the last one found are known to hold no selection: deleting or clearing
// half of 10,000 rows searches each row a bounded number of times, not once for every
// selected row, and the list does not draw itself once per row. The delete takes the rows
// out of the list's own store at once: its searches are the walk over the selection, the
// look for the focused row and the page's clearing of what is left.
TEST_F(CustomPage, HalfOfTenThousandRowsAreDeletedAndDeselectedInOnePassWithoutDrawing) {
    // Hides nothing in the other tests, which use kFiveRows. The expected counts are all derived
    // from this number, and it must be divisible by 4 for them to come out even.
    constexpr int kRows = 10000;
    host.rows.clear();
    for (int row = 0; row < kRows; ++row) {
        host.rows.push_back({L"Name " + std::to_wstring(row), std::to_wstring(row)});
    }
    CListCtrl& list = host.m_custom.m_propertyList;
    // Turns drawing off for its own changes and back on when it returns, so the list is drawing
    // again when the page starts its work.
    const auto selectEvenRows = [&] {
        const CRedrawGuard noRedraw(list);
        for (int row = 0; row < list.GetItemCount(); row += 2) {
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        }
    };
    // The subclass holds this object's address, so it must outlive the watching; the last step
    // removes the subclass before the test ends.
    ListWatch watch;
    // The bounds are upper limits. A search that began again at the top for each of the 5,000
    // selected rows would cost 1 + 3 + ... + 9,999 = 25,000,000 rows, far above the 30,000 that
    // three passes allow.
    const auto expectOnePassWithoutDrawing = [&](int changes, int passes) {
        EXPECT_LE(watch.changes, changes);
        EXPECT_EQ(watch.changesWhileDrawing, 0);
        EXPECT_LE(watch.rowsSearched, passes * kRows);
    };
    RunSteps(host, {
                       [&] {
                           selectEvenRows();
                           // Watched once the rows are in: a watched list inserts rows slowly.
                           ::SetWindowSubclass(list.m_hWnd, &WatchList, 1, reinterpret_cast<DWORD_PTR>(&watch));
                           list.SetFocus();
                           PostKey(host.List(), VK_DELETE);
                       },
                       [&] {
                           // At most two changing messages for 5,000 deleted rows, so removing
                           // them one message at a time would fail here.
                           expectOnePassWithoutDrawing(2, 3);
                           const Rows left = host.Rows();
                           ASSERT_EQ(left.size(), static_cast<size_t>(kRows / 2));
                           for (size_t i = 0; i < left.size(); ++i) {
                               // The even rows are gone, so the row now at i was at 2 * i + 1: row
                               // 0 is "Name 1" and row 4,999 is "Name 9999".
                               ASSERT_EQ(left[i][0], L"Name " + std::to_wstring(2 * i + 1)) << "row " << i;
                           }
                           EXPECT_THAT(host.SelectedRows(), IsEmpty());
                           selectEvenRows();
                           // Of the 5,000 rows left, the even indices 0 to 4,998 are selected,
                           // which makes 2,500.
                           ASSERT_EQ(host.SelectedRows().size(), static_cast<size_t>(kRows / 4));
                           // Reset after the selection is made, so that the test's own 2,500 state
                           // changes are not charged to the page.
                           watch = ListWatch{};
                           // Leaving the Custom page makes it clear the selection, which is the
                           // second operation measured.
                           host.m_tab.SetActiveTab(kGeneralPage);
                       },
                       [&] {
                           // One state change for each of the 2,500 selected rows is allowed here,
                           // unlike for the delete, but none of them while the list draws.
                           expectOnePassWithoutDrawing(kRows / 4, 2);
                           ::RemoveWindowSubclass(list.m_hWnd, &WatchList, 1);
                           EXPECT_THAT(host.SelectedRows(), IsEmpty());
                           // Clearing the selection must not remove rows: the 5,000 left by the
                           // delete are still there.
                           EXPECT_EQ(host.Rows().size(), static_cast<size_t>(kRows / 2));
                           host.EndDialog(IDOK);
                       },
                   });
}

}  // namespace
}  // namespace kxtest
