// Tab pages: created inside the tab control at once with their data loaded, shown and
// hidden as tabs are selected (each getting WM_SHOWWINDOW), switched by the mouse and the
// keyboard, exchanged as a whole; the keys and help of the tabbed dialog.
#include <gmock/gmock.h>

#include "framework/MessageBoxRecorder.h"
#include "tests/korvex_ui/KxUiTestIds.h"
#include "tests/korvex_ui/PrivateSettingsRoot.h"
#include "tests/korvex_ui/TabbedSample.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"

namespace {

using kxtest::HoldKeys;
using kxtest::PostKey;
using kxtest::RunSteps;

using testing::ElementsAre;
using testing::IsEmpty;

RECT ClientPlace(HWND window, HWND parent) {
    RECT r{};
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class Tabs : public testing::Test {
protected:
    PrivateSettingsRoot root{L"Tabs"};
    TabbedSample dialog;
};

TEST_F(Tabs, AddTabCreatesEachPageAtOnceInsideTheTabControlWithItsDataLoaded) {
    RunSteps(dialog, {[&] {
        EXPECT_EQ(dialog.m_tab.GetItemCount(), 3);
        EXPECT_EQ(dialog.m_tab.GetItemText(0), L"Form");
        EXPECT_EQ(dialog.m_tab.GetItemText(2), L"Plain");
        RECT area{};
        dialog.m_tab.GetClientRect(&area);
        dialog.m_tab.AdjustRect(FALSE, &area);
        for (CWnd* page : {static_cast<CWnd*>(&dialog.m_form), static_cast<CWnd*>(&dialog.m_list),
                           static_cast<CWnd*>(&dialog.m_plain)}) {
            ASSERT_TRUE(page->IsWindow());
            EXPECT_EQ(::GetParent(page->m_hWnd), dialog.m_tab.m_hWnd);
            EXPECT_TRUE(SameRect(ClientPlace(page->m_hWnd, dialog.m_tab.m_hWnd), area));
        }
        EXPECT_EQ(dialog.m_form.GetDlgItemText(IDC_KT_PAGE_EDIT), L"Loaded title");
        EXPECT_EQ(dialog.m_plain.GetDlgItemText(IDC_KT_PAGE_STATIC), L"Sample drawing");
        EXPECT_EQ(dialog.m_tab.GetActiveTab(), 0);
        EXPECT_TRUE(dialog.m_form.IsWindowVisible());
        EXPECT_FALSE(dialog.m_list.IsWindowVisible());
        EXPECT_FALSE(dialog.m_plain.IsWindowVisible());
        EXPECT_THAT(dialog.log, ElementsAre("form shown"));
        dialog.EndDialog(IDCANCEL);
    }});
}

TEST_F(Tabs, SetActiveTabHidesTheOldPageAndShowsTheNewOne) {
    RunSteps(dialog, {[&] {
        dialog.log.clear();
        EXPECT_TRUE(dialog.m_tab.SetActiveTab(2));
        EXPECT_THAT(dialog.log, ElementsAre("form hidden", "plain shown"));
        EXPECT_EQ(dialog.m_tab.GetActiveTab(), 2);
        EXPECT_FALSE(dialog.m_form.IsWindowVisible());
        EXPECT_TRUE(dialog.m_plain.IsWindowVisible());

        dialog.log.clear();
        EXPECT_TRUE(dialog.m_tab.SetActiveTab(2));
        EXPECT_FALSE(dialog.m_tab.SetActiveTab(3));
        EXPECT_FALSE(dialog.m_tab.SetActiveTab(-1));
        EXPECT_THAT(dialog.log, IsEmpty());
        EXPECT_EQ(dialog.m_tab.GetActiveTab(), 2);
        dialog.EndDialog(IDCANCEL);
    }});
}

TEST_F(Tabs, TheUserSwitchesPagesWithTheMouseAndWithCtrlTab) {
    RunSteps(dialog, {
        [&] {
            dialog.log.clear();
            RECT item{};
            dialog.m_tab.GetItemRect(1, &item);
            const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
            dialog.m_tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
            dialog.m_tab.SendMessage(WM_LBUTTONUP, 0, at);
            EXPECT_EQ(dialog.m_tab.GetActiveTab(), 1);
            EXPECT_THAT(dialog.log, ElementsAre("selchange", "form hidden", "list shown"));

            // From inside a page: Ctrl+Tab to the next page, past the last to the first.
            dialog.log.clear();
            dialog.m_tab.SetActiveTab(2);
            ::SetFocus(dialog.m_plain.m_hWnd);
            HoldKeys({VK_CONTROL});
            PostKey(::GetFocus(), VK_TAB);
        },
        [&] {
            EXPECT_EQ(dialog.m_tab.GetActiveTab(), 0);
            EXPECT_THAT(dialog.log, ElementsAre("list hidden", "plain shown", "plain hidden", "form shown",
                                                "selchange"));
            // From a button outside the pages: Ctrl+Shift+Tab back to the last page.
            dialog.log.clear();
            ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDOK));
            HoldKeys({VK_CONTROL, VK_SHIFT});
            PostKey(::GetFocus(), VK_TAB);
        },
        [&] {
            HoldKeys({});
            EXPECT_EQ(dialog.m_tab.GetActiveTab(), 2);
            EXPECT_THAT(dialog.log, ElementsAre("form hidden", "plain shown", "selchange"));
            // Ctrl+Tab went to the tabs, not to the dialog: it is still open.
            EXPECT_TRUE(dialog.IsModalRunning());
            dialog.EndDialog(IDCANCEL);
        },
    });
}

TEST_F(Tabs, OkExchangesEveryPageAndAFailedPageComesForward) {
    dialog.m_plain.failOnSave = true;
    RunSteps(dialog, {
        [&] {
            dialog.m_form.SetDlgItemText(IDC_KT_PAGE_EDIT, L"Typed title");
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        },
        [&] {
            EXPECT_TRUE(dialog.IsModalRunning());
            EXPECT_EQ(dialog.m_tab.GetActiveTab(), 2);
            EXPECT_TRUE(dialog.m_plain.IsWindowVisible());
            dialog.m_plain.failOnSave = false;
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        },
    });
    EXPECT_EQ(dialog.m_form.m_title, L"Typed title");
}

TEST_F(Tabs, EscapeInAPageEndsTheWholeDialogNotThePage) {
    // A multi-line edit sends its Escape to the page that holds it.
    const INT_PTR result = RunSteps(dialog, {[&] {
        const HWND notes = ::GetDlgItem(dialog.m_form.m_hWnd, IDC_KT_PAGE_NOTES);
        ::SetFocus(notes);
        PostKey(notes, VK_ESCAPE);
    }});
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(Tabs, TabFromAMultiLineEditAtAPagesEndGoesOnToTheDialogsButtons) {
    // A multi-line edit moves the focus itself, through the page that holds it; the page
    // alone would go round its own controls and the buttons could not be reached.
    const auto notes = [&] { return ::GetDlgItem(dialog.m_form.m_hWnd, IDC_KT_PAGE_NOTES); };
    RunSteps(dialog, {
        [&] {
            ::SetFocus(notes());
            PostKey(notes(), VK_TAB);
        },
        [&] {
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, IDOK));
            ::SetFocus(notes());
            HoldKeys({VK_SHIFT});
            PostKey(notes(), VK_TAB);
        },
        [&] {
            HoldKeys({});
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_form.m_hWnd, IDC_KT_PAGE_EDIT));
            dialog.EndDialog(IDCANCEL);
        },
    });
}

TEST_F(Tabs, EnterOnAPagesButtonPressesThatButton) {
    // The dialog manager sends the command of a focused default button to the dialog that
    // runs the loop, the tabbed dialog; the page that holds the button must hear it.
    RunSteps(dialog, {
        [&] {
            dialog.m_tab.SetActiveTab(2);
            const HWND button = ::GetDlgItem(dialog.m_plain.m_hWnd, IDC_KT_PAGE_BUTTON);
            dialog.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);  // as Tab would
            dialog.log.clear();
            PostKey(button, VK_RETURN);
        },
        [&] {
            EXPECT_THAT(dialog.log, ElementsAre("plain refresh"));
            EXPECT_TRUE(dialog.IsModalRunning());
            dialog.EndDialog(IDCANCEL);
        },
    });
}

TEST_F(Tabs, PagesFollowTheTabControlAsTheDialogGrows) {
    RunSteps(dialog, {[&] {
        const HWND notes = ::GetDlgItem(dialog.m_form.m_hWnd, IDC_KT_PAGE_NOTES);
        const RECT before = ClientPlace(notes, dialog.m_form.m_hWnd);
        RECT window{};
        dialog.GetWindowRect(&window);
        dialog.SetWindowPos(nullptr, 0, 0, window.right - window.left + 60, window.bottom - window.top + 40,
                            SWP_NOMOVE | SWP_NOZORDER);
        const RECT after = ClientPlace(notes, dialog.m_form.m_hWnd);
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);
        EXPECT_EQ(after.right - before.right, 60);
        EXPECT_EQ(after.bottom - before.bottom, 40);
        dialog.EndDialog(IDCANCEL);
    }});
}

TEST_F(Tabs, HelpNamesTheTopicOfTheDialogFromAnyPageAndTheButton) {
    CMessageBoxRecorder boxes;
    HWND shownBy = nullptr;
    RunSteps(dialog, {
        [&] {
            shownBy = dialog.m_hWnd;
            ::SetFocus(::GetDlgItem(dialog.m_form.m_hWnd, IDC_KT_PAGE_EDIT));
            PostKey(::GetFocus(), VK_F1);
        },
        [&] { ::PostMessageW(::GetDlgItem(dialog.m_hWnd, ID_HELP), BM_CLICK, 0, 0); },
        [&] { dialog.EndDialog(IDCANCEL); },
    });
    ASSERT_EQ(boxes.m_requests.size(), 2u);
    for (const AfxMessageBoxRequest& box : boxes.m_requests) {
        EXPECT_EQ(box.text, L"Help topic: KT_Tabbed");
        EXPECT_EQ(box.hWndOwner, shownBy);
    }
}

}  // namespace
