// The Custom list's context menu, opened by the mouse (a right click on a row or on empty
// space) and by the keyboard (Shift+F10, the Applications key): its commands with their
// shortcuts, each enabled only where it can act, and what each does when chosen by a click or
// by its letter.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "dialogs/AddCustomProperty.h"
#include "tests/dialogs/PageHost.h"
#include "tests/support/Clipboard.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"

namespace kxtest {
namespace {

using kxtest::HoldKeys;
using kxtest::PostKey;
using kxtest::PostText;
using kxtest::RunSteps;
using testing::ElementsAre;
using testing::IsEmpty;

using Rows = std::vector<std::array<std::wstring, 2>>;

// The tests refer to these rows by index, 0 to 2, and the expected clipboard text of the Copy
// check spells them out in this order, so a changed row or order must be changed there too.
const Rows kRows = {{L"Client", L"Harbour Works"}, {L"Project", L"Pier 4"}, {L"Checked by", L"M. Ortega"}};

// A command of the menu as it shows: its text, shortcut after the tab, and whether it can be chosen.
struct Item {
    std::wstring text;
    // False when the menu marks the item as grayed or as disabled; either flag is enough.
    bool enabled;
    bool operator==(const Item&) const = default;
};
// GoogleTest finds this by argument lookup and uses it in failure messages, so a mismatch between
// two menus reads as texts with their state and not as raw bytes.
void PrintTo(const Item& item, std::ostream* os) {
    *os << testing::PrintToString(item.text) << (item.enabled ? "" : " (disabled)");
}

// Callback for EnumThreadWindows; the parameter carries the address of the HWND in ShownMenu that
// receives the result.
BOOL CALLBACK FindMenuWindow(HWND window, LPARAM found) {
    wchar_t kind[16] = {};
    ::GetClassNameW(window, kind, 16);
    // #32768 is the window class Windows gives its popup menus. The 16-character buffer holds that
    // name whole, and a longer class name is cut short but still cannot equal it.
    if (std::wstring_view(kind) == L"#32768" && ::IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        // Returning FALSE ends the enumeration, so the first visible menu is the one kept.
        return FALSE;
    }
    return TRUE;
}

// The popup menu on the screen, or null.
HWND ShownMenu() {
    // Stays null when no window matches, which the tests rely on to check that a menu has closed.
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindMenuWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// A menu window answers MN_GETHMENU with the handle of the menu it displays; the item functions
// need that handle, not the window.
HMENU MenuOf(HWND menuWindow) {
    return reinterpret_cast<HMENU>(::SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
}

// The commands of the shown menu, separators left out.
std::vector<Item> ShownItems() {
    std::vector<Item> items;
    // With no menu on the screen the handle is null, the item count is -1 and the loop does not
    // run, so the result is empty. The tests assert that a menu is shown first, to tell that case
    // apart.
    const HMENU menu = MenuOf(ShownMenu());
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            continue;
        }
        wchar_t text[64] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        // The text keeps its ampersand and the tab before the shortcut, so a comparison with
        // Menu() checks the letter and the shortcut as well as the name.
        items.push_back({text, !(state & (MF_GRAYED | MF_DISABLED))});
    }
    return items;
}

// The expected menu in display order. One flag covers Rename and Edit Value, another Delete and
// Copy, and Add is enabled in each case. With all rows selected and text to paste, for instance,
// it is Menu(true, true, true, false): only Select All is disabled.
std::vector<Item> Menu(bool rename, bool remove, bool paste, bool selectAll) {
    return {{L"&Add...", true},
            {L"&Rename\tF2", rename},
            {L"&Edit Value\tShift+F2", rename},
            {L"&Delete\tDel", remove},
            {L"&Copy\tCtrl+C", remove},
            {L"&Paste\tCtrl+V", paste},
            {L"&Select All\tCtrl+A", selectAll}};
}

// A right click at a point of the list, as the mouse gives it, the pointer there: the list
// waits for the button to come up inside its button-down handling, so both are posted, and it
// opens the menu where the pointer is.
void PostRightClick(HWND list, POINT point) {
    // ClientToScreen overwrites its argument, so it works on a copy: the pointer needs screen
    // coordinates, while the posted button messages below need the client point.
    POINT screen = point;
    ::ClientToScreen(list, &screen);
    ::SetCursorPos(screen.x, screen.y);
    const LPARAM at = MAKELPARAM(point.x, point.y);
    ::PostMessageW(list, WM_RBUTTONDOWN, MK_RBUTTON, at);
    ::PostMessageW(list, WM_RBUTTONUP, 0, at);
}

// The label rectangle of column 0 is used so that the point falls on the row's name. The result is
// in client coordinates, as PostRightClick expects.
POINT CellCentre(const CListCtrl& list, int row) {
    RECT cell{};
    list.GetSubItemRect(row, 0, LVIR_LABEL, cell);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

// A click on the shown menu's command at that position, the pointer there. The menu tracks the
// mouse in its own loop, which reads the point of a mouse message as a point of the screen.
void ClickShownItem(int position) {
    const HWND menuWindow = ShownMenu();
    RECT item{};
    // With a null window, GetMenuItemRect finds the popup's own window and gives the rectangle in
    // screen coordinates. A failed assertion here leaves only this helper, not the test that
    // called it.
    ASSERT_TRUE(::GetMenuItemRect(nullptr, MenuOf(menuWindow), static_cast<UINT>(position), &item));
    const POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ::SetCursorPos(at.x, at.y);
    ::PostMessageW(menuWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    ::PostMessageW(menuWindow, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// Gives each test a page host with three rows that opens on the Custom page, and a clipboard that
// holds text.
class ContextMenu : public DialogTest {
protected:
    void SetUp() override {
        // The rows and the first page are set here, before a test hands the host to RunSteps.
        host.rows = kRows;
        host.firstPage = kCustomPage;
        // Text on the clipboard is what enables Paste, so without this the expected menus would
        // depend on whatever was copied before the test ran.
        ASSERT_TRUE(kxtest::PutOnClipboard(L"Phase\t2\r\n"));
    }

    PageHost host;
};

// The clicks are posted, so they are handled only after the step that posts them has returned.
// That is why each result is checked in the step that follows.
TEST_F(ContextMenu, ARightClickOnARowSelectsItAndOffersEveryCommandAClickChoosesOne) {
    RunSteps(host, {[&] { PostRightClick(host.List(), CellCentre(host.m_custom.m_propertyList, 1)); },
                    [&] {
                        ASSERT_NE(ShownMenu(), nullptr);
                        EXPECT_THAT(host.SelectedRows(), ElementsAre(1));
                        // Everything is enabled at once because one row is selected, the clipboard
                        // holds text, and two rows are still left for Select All to add.
                        EXPECT_EQ(ShownItems(), Menu(true, true, true, true));
                        POINT pointer{};
                        ::GetCursorPos(&pointer);
                        RECT menu{};
                        ::GetWindowRect(ShownMenu(), &menu);
                        EXPECT_EQ(menu.left, pointer.x) << "at the pointer";
                        EXPECT_EQ(menu.top, pointer.y) << "at the pointer";
                        // Counting from 0: Add, Rename, Edit Value, Delete.
                        ClickShownItem(3);  // Delete
                    },
                    [&] {
                        EXPECT_EQ(ShownMenu(), nullptr);
                        // Only row 1, the one clicked, is gone; its neighbours keep their order.
                        EXPECT_EQ(host.Rows(), (Rows{kRows[0], kRows[2]}));
                        EXPECT_FALSE(::IsWindowEnabled(host.DeleteButton()));
                        EXPECT_EQ(::GetFocus(), host.List());
                        host.EndDialog(IDOK);
                    }});
}

TEST_F(ContextMenu, ARightClickOnEmptySpaceClearsTheSelectionAndOffersWhatActsOnNoRow) {
    // The pass with text comes first because it uses what SetUp put on the clipboard, which the
    // second pass then removes.
    for (const bool clipboardText : {true, false}) {
        SCOPED_TRACE(clipboardText ? "text on the clipboard" : "an empty clipboard");
        // A host of its own for each pass, so that neither the selection nor the rows carry over.
        PageHost page;
        page.rows = kRows;
        page.firstPage = kCustomPage;
        // The condition short-circuits: the clipboard is emptied only in the second pass, and the
        // test stops if that fails.
        ASSERT_TRUE(clipboardText || kxtest::EmptyTheClipboard());
        RunSteps(page, {[&] {
                            // A row is selected first, so that the empty selection checked later
                            // is the work of the right click.
                            page.ClickRow(0);
                            RECT client{};
                            page.m_custom.m_propertyList.GetClientRect(&client);
                            // Four pixels above the bottom edge lies below the three rows. With
                            // enough rows to fill the list, this point would hit one of them.
                            PostRightClick(page.List(), {client.right / 2, client.bottom - 4});
                        },
                        [&] {
                            ASSERT_NE(ShownMenu(), nullptr);
                            EXPECT_THAT(page.SelectedRows(), IsEmpty());
                            // Rename, Edit Value, Delete and Copy need a row, Paste follows the
                            // clipboard alone, and Select All stays enabled because the list still
                            // has rows.
                            EXPECT_EQ(ShownItems(), Menu(false, false, clipboardText, true));
                            // The key is posted to the list although the menu is open: the menu's
                            // loop takes keyboard messages from the thread's queue and acts on
                            // them itself.
                            PostKey(page.List(), VK_ESCAPE);
                        },
                        [&] {
                            EXPECT_EQ(ShownMenu(), nullptr);
                            EXPECT_EQ(page.Rows(), kRows);
                            page.EndDialog(IDOK);
                        }});
    }
}

TEST_F(ContextMenu, ShiftF10AndTheApplicationsKeyOpenItAtTheRowsAndALetterChoosesACommand) {
    RunSteps(host, {[&] {
                        host.m_custom.m_propertyList.SetFocus();
                        // Only the focus is set, not the selection, which separates the two: the
                        // menu's place follows the focus, its enabled commands the selection.
                        host.m_custom.m_propertyList.SetItemState(2, LVIS_FOCUSED, LVIS_FOCUSED);
                        // Shift must still be down when the list handles the posted F10, so it is
                        // released in the next step and not here.
                        HoldKeys({VK_SHIFT});
                        kxtest::PostSystemKey(host.List(), VK_F10);
                    },
                    [&] {
                        HoldKeys({});
                        ASSERT_NE(ShownMenu(), nullptr);
                        EXPECT_EQ(ShownItems(), Menu(false, false, true, true)) << "no row is selected";
                        RECT menu{};
                        ::GetWindowRect(ShownMenu(), &menu);
                        RECT row{};
                        // GetItemRect gives client coordinates, so the rectangle is converted
                        // before it is compared with the menu's window rectangle, which is in
                        // screen coordinates.
                        host.m_custom.m_propertyList.GetItemRect(2, &row, LVIR_LABEL);
                        host.m_custom.m_propertyList.ClientToScreen(&row);
                        EXPECT_EQ(menu.top, row.bottom) << "below the row with the focus";
                        PostText(host.List(), L"s");  // Select All
                    },
                    [&] {
                        EXPECT_EQ(ShownMenu(), nullptr);
                        EXPECT_THAT(host.SelectedRows(), ElementsAre(0, 1, 2));
                        EXPECT_TRUE(::IsWindowEnabled(host.DeleteButton()));
                        PostKey(host.List(), VK_APPS);
                    },
                    [&] {
                        ASSERT_NE(ShownMenu(), nullptr);
                        // Select All has nothing left to add, so it is disabled, while Rename and
                        // Edit Value stay enabled with several rows selected.
                        EXPECT_EQ(ShownItems(), Menu(true, true, true, false)) << "every row is selected";
                        PostText(host.List(), L"c");  // Copy
                    },
                    [&] {
                        EXPECT_EQ(ShownMenu(), nullptr) << "one menu for one key";
                        // One line per row in list order, name and value parted by a tab and each
                        // line ended by CR LF. This replaces the text SetUp put there.
                        EXPECT_EQ(kxtest::ClipboardText(),
                                  L"Client\tHarbour Works\r\nProject\tPier 4\r\nChecked by\tM. Ortega\r\n");
                        host.EndDialog(IDOK);
                    }});
}

TEST_F(ContextMenu, RenameAndEditValueOpenTheCellsOfTheRowAddOpensTheAddDialog) {
    // Set up before the steps run, since it has to be waiting when the Add command opens its
    // dialog. It matches that dialog by its runtime class and cancels it, so no row is added.
    kxtest::NextDialogSteps add([](CDialog& d) { return d.IsKindOf(RUNTIME_CLASS(vorlik::CAddCustomProperty)); },
                                {[] { CDialog::GetInnermostModal()->EndDialog(IDCANCEL); }});
    // Only posts the click. The letter goes in a step of its own, once the menu is there to
    // receive it.
    const auto openAt = [&](int row) { PostRightClick(host.List(), CellCentre(host.m_custom.m_propertyList, row)); };
    RunSteps(host, {[&] { openAt(2); }, [&] { PostText(host.List(), L"r"); },
                    [&] {
                        EXPECT_NE(host.m_custom.m_propertyList.GetCellEditor(), nullptr);
                        // The second field is the column: 0 for Rename, and 1 for Edit Value in
                        // the later check. The text is the cell's content as the edit begins.
                        EXPECT_EQ(host.m_custom.heard.back(), (Heard{"begin", 0, L"Checked by", 1}));
                        // Closes the editor without a change, so that the next right click starts
                        // from a plain list.
                        PostKey(host.m_custom.m_propertyList.GetCellEditor(), VK_ESCAPE);
                    },
                    [&] { openAt(1); }, [&] { PostText(host.List(), L"e"); },
                    [&] {
                        EXPECT_NE(host.m_custom.m_propertyList.GetCellEditor(), nullptr);
                        EXPECT_EQ(host.m_custom.heard.back(), (Heard{"begin", 1, L"Pier 4", 0}));
                        PostKey(host.m_custom.m_propertyList.GetCellEditor(), VK_ESCAPE);
                    },
                    [&] { openAt(0); }, [&] { PostText(host.List(), L"a"); },
                    [&] {
                        EXPECT_TRUE(add.ran());
                        // Both edits and the Add dialog were cancelled, so the rows must equal
                        // those at the start.
                        EXPECT_EQ(host.Rows(), kRows);
                        host.EndDialog(IDOK);
                    }});
}

}  // namespace
}  // namespace kxtest
