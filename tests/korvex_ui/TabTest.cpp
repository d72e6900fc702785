// Tab pages: created at once over the tab control's display area with their data loaded,
// shown and hidden as tabs are selected (each getting WM_SHOWWINDOW), switched by the mouse
// and the keyboard, exchanged as a whole, following the control as it moves and grows; the
// keys, the Tab order and help of the tabbed dialog.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/MessageBoxRecorder.h"
#include "tests/support/DialogSettingsRoot.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SampleDialogIds.h"
#include "tests/support/SentMessages.h"
#include "tests/support/TabbedSample.h"

namespace {

using kxtest::HoldKeys;
using kxtest::PostKey;
using kxtest::RunSteps;
using kxtest::TabbedSample;

using testing::ElementsAre;
using testing::IsEmpty;

// GetWindowRect answers in screen coordinates. Mapping the rectangle as two points, its corners,
// from the desktop to the parent gives the coordinates in which a child window is placed, so the
// result can be compared with a WINDOWPOS or passed back to SetWindowPos.
RECT ClientPlace(HWND window, HWND parent) {
    RECT r{};
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The tab control's display area in the coordinates of the dialog that holds it.
RECT DisplayArea(const CZoUiTab& tab) {
    RECT area{};
    tab.GetClientRect(&area);
    // FALSE turns the control's own rectangle into the area left for pages below the tab labels;
    // TRUE would compute the opposite way. The result is still relative to the tab control, so it
    // has to be mapped to the parent before it is compared with a page.
    tab.AdjustRect(FALSE, &area);
    ::MapWindowPoints(tab.m_hWnd, ::GetParent(tab.m_hWnd), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// The root stands before the dialog because members are built in order and destroyed in reverse:
// the private settings are in place before the dialog is constructed and stay until it is gone.
// Each test gets a new fixture, so the log and the page flags start afresh.
class Tabs : public testing::Test {
protected:
    kxtest::DialogSettingsRoot root;
    TabbedSample dialog;
};

// The whole check is one step, run once the dialog has opened. It walks the sibling windows from
// the tab control onwards, so it covers the order of the pages as well as their place, parent and
// data.
TEST_F(Tabs, AddTabCreatesEachPageAtOnceOverTheTabControlWithItsDataLoaded) {
    RunSteps(dialog, {[&] {
                 EXPECT_EQ(dialog.m_tab.GetItemCount(), 3);
                 EXPECT_EQ(dialog.m_tab.GetItemText(0), L"Form");
                 EXPECT_EQ(dialog.m_tab.GetItemText(2), L"Plain");
                 const RECT area = DisplayArea(dialog.m_tab);
                 // Siblings of the tab control, in tab order right after it, in page order.
                 HWND next = dialog.m_tab.m_hWnd;
                 // The three pages have different classes; the casts give the braced list one
                 // element type to loop over.
                 for (CZoUiTabChildDialog* page : {static_cast<CZoUiTabChildDialog*>(&dialog.m_form),
                                                   static_cast<CZoUiTabChildDialog*>(&dialog.m_list),
                                                   static_cast<CZoUiTabChildDialog*>(&dialog.m_plain)}) {
                     // A failed ASSERT leaves only this lambda, before its EndDialog, so the
                     // remaining checks are skipped and the step leaves the dialog open.
                     ASSERT_TRUE(page->IsWindow());
                     EXPECT_EQ(::GetParent(page->m_hWnd), dialog.m_hWnd);
                     EXPECT_EQ(page->GetTab(), &dialog.m_tab);
                     // The order of siblings is also the order in which the dialog manager tabs
                     // through them. Each turn moves one window on, so a window in between, or two
                     // pages swapped, fails here.
                     next = ::GetWindow(next, GW_HWNDNEXT);
                     EXPECT_EQ(next, page->m_hWnd);
                     EXPECT_TRUE(SameRect(ClientPlace(page->m_hWnd, dialog.m_hWnd), area));
                 }
                 EXPECT_EQ(::GetWindow(next, GW_HWNDNEXT), ::GetDlgItem(dialog.m_hWnd, IDOK));
                 // Pages and tab control overlap as siblings. This style keeps the control from
                 // drawing where a page lies above it.
                 EXPECT_TRUE(dialog.m_tab.GetStyle() & WS_CLIPSIBLINGS);
                 // With this style the dialog manager would look for controls to focus inside the
                 // tab control, but the pages are its siblings and not its children.
                 EXPECT_FALSE(::GetWindowLongPtrW(dialog.m_tab.m_hWnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
                 EXPECT_EQ(dialog.m_form.GetDlgItemText(IDC_KT_PAGE_EDIT), L"Loaded title");
                 EXPECT_EQ(dialog.m_plain.GetDlgItemText(IDC_KT_PAGE_STATIC), L"Sample drawing");
                 EXPECT_EQ(dialog.m_tab.GetActiveTab(), 0);
                 EXPECT_TRUE(dialog.m_form.IsWindowVisible());
                 EXPECT_FALSE(dialog.m_list.IsWindowVisible());
                 EXPECT_FALSE(dialog.m_plain.IsWindowVisible());
                 // Exactly one entry: opening shows the first page, and the other two log nothing,
                 // not even a hide.
                 EXPECT_THAT(dialog.log, ElementsAre("form shown"));
                 dialog.EndDialog(IDCANCEL);
             }});
}

// Records the moves of a thread's child windows that would leave them where they are: each
// still costs the window a round of messages.
class MovesInPlace {
public:
    // The callback sees messages as they are sent. Only child windows count, since their WINDOWPOS
    // is in the parent's client coordinates, the same ones ClientPlace returns.
    MovesInPlace()
        : m_watch([this](const CWPSTRUCT& sent) {
              if (sent.message != WM_WINDOWPOSCHANGING || !(::GetWindowLongPtrW(sent.hwnd, GWL_STYLE) & WS_CHILD)) {
                  return;
              }
              // Told before the move: the window is still where it was.
              const auto* to = reinterpret_cast<const WINDOWPOS*>(sent.lParam);
              const RECT now = ClientPlace(sent.hwnd, ::GetParent(sent.hwnd));
              // With SWP_NOMOVE or SWP_NOSIZE part of the WINDOWPOS is meaningless, and a show or
              // hide has an effect even in place, so those are passed over. WINDOWPOS holds a
              // size, not corners: a control at (10,20)-(110,45) told to go to x 10, y 20 with cx
              // 100, cy 25 is recorded.
              if (!(to->flags & (SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_HIDEWINDOW)) &&
                  SameRect(now, RECT{to->x, to->y, to->x + to->cx, to->y + to->cy})) {
                  windows.push_back(sent.hwnd);
              }
          }) {}
    // Declared before the watch, so the vector exists before the first callback can arrive and is
    // destroyed only after the watch has gone.
    std::vector<HWND> windows;

private:
    kxtest::SentMessages m_watch;
};

TEST_F(Tabs, OpeningMovesNoPageAndNoAnchoredControlToWhereItIsAlready) {
    // Created before the dialog opens, so that it sees the moves made while the dialog and its
    // pages are being set up. The step only reads what was gathered by then.
    const MovesInPlace moves;
    RunSteps(dialog, {[&] {
                 for (const HWND moved : moves.windows) {
                     const HWND parent = ::GetParent(moved);
                     // A window directly in the dialog (a page or a control) has the dialog as
                     // parent; a control on a page has it as grandparent. Both must be absent.
                     // Windows nested deeper, such as one that a page's control creates inside
                     // itself, may move as they like.
                     EXPECT_TRUE(parent != dialog.m_hWnd && ::GetParent(parent) != dialog.m_hWnd)
                         << "control " << ::GetDlgCtrlID(moved) << " of "
                         << (parent == dialog.m_hWnd ? "the dialog" : "a page");
                 }
                 dialog.EndDialog(IDCANCEL);
             }});
}

TEST_F(Tabs, SetActiveTabHidesTheOldPageAndShowsTheNewOne) {
    RunSteps(dialog, {[&] {
                 dialog.log.clear();
                 EXPECT_TRUE(dialog.m_tab.SetActiveTab(2));
                 // The old page is hidden before the new one is shown. There is no "selchange"
                 // entry: a switch made by code does not log one, while a switch by mouse or
                 // keyboard does.
                 EXPECT_THAT(dialog.log, ElementsAre("form hidden", "plain shown"));
                 EXPECT_EQ(dialog.m_tab.GetActiveTab(), 2);
                 EXPECT_FALSE(dialog.m_form.IsWindowVisible());
                 EXPECT_TRUE(dialog.m_plain.IsWindowVisible());

                 dialog.log.clear();
                 // Selecting the page already shown succeeds but sends no show or hide. With three
                 // pages the valid numbers are 0 to 2, so 3 and -1 are refused and page 2 stays
                 // active.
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
                             // The middle of the second tab's label, in the tab control's client
                             // coordinates, as mouse messages carry them. The clicks are sent and
                             // not posted, so their effect can be checked in this same step.
                             const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
                             dialog.m_tab.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
                             dialog.m_tab.SendMessage(WM_LBUTTONUP, 0, at);
                             EXPECT_EQ(dialog.m_tab.GetActiveTab(), 1);
                             // With the mouse the selection notice comes before the pages change;
                             // with Ctrl+Tab, below, it comes after them.
                             EXPECT_THAT(dialog.log, ElementsAre("selchange", "form hidden", "list shown"));

                             // From inside a page: Ctrl+Tab to the next page, past the last to the first.
                             dialog.log.clear();
                             // This switch also writes to the log just cleared: "list hidden" and
                             // "plain shown" are the first two entries the next step expects.
                             dialog.m_tab.SetActiveTab(2);
                             ::SetFocus(dialog.m_plain.m_hWnd);
                             // The posted key is handled only after this step returns, so the keys
                             // must still count as held then. They are changed in a later step,
                             // not here.
                             HoldKeys({VK_CONTROL});
                             PostKey(::GetFocus(), VK_TAB);
                         },
                         [&] {
                             // From page 2, the last of three, the next page is 0.
                             EXPECT_EQ(dialog.m_tab.GetActiveTab(), 0);
                             EXPECT_THAT(dialog.log, ElementsAre("list hidden", "plain shown", "plain hidden",
                                                                 "form shown", "selchange"));
                             // From a button outside the pages: Ctrl+Shift+Tab back to the last page.
                             dialog.log.clear();
                             ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDOK));
                             // This replaces the set of held keys, so Ctrl has to be named again
                             // beside Shift. Going back from page 0 wraps round to page 2.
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

TEST_F(Tabs, TabGoesFromTheStripIntoTheShownPageAndOnToTheButtonsShiftTabBack) {
    // The whole round with the last page shown, once forward and once back: the hidden pages
    // are skipped, the page's last control leads to OK, the last button to the tabs.
    const auto item = [&](CWnd& holder, int id) { return ::GetDlgItem(holder.m_hWnd, id); };
    // Functions and not handles, because the windows do not exist until the dialog opens. Each is
    // looked up when its step runs.
    std::vector<std::function<HWND()>> round = {
        [&] { return dialog.m_tab.m_hWnd; },   [&] { return item(dialog.m_plain, IDC_KT_PAGE_BUTTON); },
        [&] { return item(dialog, IDOK); },    [&] { return item(dialog, IDCANCEL); },
        [&] { return item(dialog, ID_HELP); },
    };
    std::vector<std::function<void()>> steps;
    // Starts on Help, the last stop, so that the first Tab must wrap round to the strip, round[0].
    steps.push_back([&] {
        dialog.m_tab.SetActiveTab(2);
        ::SetFocus(item(dialog, ID_HELP));
        PostKey(::GetFocus(), VK_TAB);
    });
    for (size_t i = 0; i < round.size(); ++i) {
        // The index is captured by value because the steps run after the loop has ended. Step i
        // checks where the previous key led and then posts the next one; the step for Help, i = 4,
        // posts the Tab that the step after the loop checks.
        steps.push_back([&, i] {
            EXPECT_EQ(::GetFocus(), round[i]()) << "Tab, step " << i;
            PostKey(::GetFocus(), VK_TAB);
        });
    }
    // Tab from Help came round to the tabs; now the other way.
    steps.push_back([&] {
        EXPECT_EQ(::GetFocus(), round[0]());
        HoldKeys({VK_SHIFT});
        PostKey(::GetFocus(), VK_TAB);
    });
    // Testing before decrementing visits 4, 3, 2, 1, 0 and ends without an unsigned index going
    // below zero.
    for (size_t i = round.size(); i-- > 0;) {
        steps.push_back([&, i] {
            EXPECT_EQ(::GetFocus(), round[i]()) << "Shift+Tab, step " << i;
            // At the strip the backward round is complete; another Shift+Tab would move the focus
            // on to Help again.
            if (i > 0) {
                PostKey(::GetFocus(), VK_TAB);
            }
        });
    }
    steps.push_back([&] {
        HoldKeys({});
        EXPECT_TRUE(dialog.IsModalRunning());
        dialog.EndDialog(IDCANCEL);
    });
    RunSteps(dialog, std::move(steps));
}

TEST_F(Tabs, TabFromTheLastControlOfEachPageReachesOk) {
    const auto ok = [&] { return ::GetDlgItem(dialog.m_hWnd, IDOK); };
    struct Case {
        int tab;
        std::function<HWND()> last;
    };
    const std::vector<Case> cases = {
        {1, [&] { return dialog.m_list.m_rows.m_hWnd; }},
        {2, [&] { return ::GetDlgItem(dialog.m_plain.m_hWnd, IDC_KT_PAGE_BUTTON); }},
    };
    std::vector<std::function<void()>> steps;
    // Unlike the index in the test above, c may be captured by reference: it refers to an element
    // of cases, which lives until RunSteps has returned.
    for (const Case& c : cases) {
        steps.push_back([&] {
            dialog.m_tab.SetActiveTab(c.tab);
            ::SetFocus(c.last());
            PostKey(c.last(), VK_TAB);
        });
        steps.push_back([&] {
            EXPECT_EQ(::GetFocus(), ok()) << "page " << c.tab;
            // The way back is checked too: Shift+Tab from OK must enter the page at its last
            // control, not at its first.
            HoldKeys({VK_SHIFT});
            PostKey(ok(), VK_TAB);
        });
        steps.push_back([&] {
            // Shift is released before the next case posts its plain Tab, which would otherwise go
            // backwards.
            HoldKeys({});
            EXPECT_EQ(::GetFocus(), c.last()) << "page " << c.tab;
        });
    }
    steps.push_back([&] { dialog.EndDialog(IDCANCEL); });
    RunSteps(dialog, std::move(steps));
}

TEST_F(Tabs, ArrowKeysOnTheFocusedStripSwitchPages) {
    RunSteps(dialog, {
                         [&] {
                             dialog.m_tab.SetFocus();
                             dialog.log.clear();
                             PostKey(dialog.m_tab.m_hWnd, VK_RIGHT);
                         },
                         [&] {
                             EXPECT_EQ(dialog.m_tab.GetActiveTab(), 1);
                             // The same order as a mouse click on a tab. The focus must stay on
                             // the strip, or a second arrow key would reach a control of the page
                             // instead of switching pages.
                             EXPECT_THAT(dialog.log, ElementsAre("selchange", "form hidden", "list shown"));
                             EXPECT_TRUE(dialog.m_list.IsWindowVisible());
                             EXPECT_EQ(::GetFocus(), dialog.m_tab.m_hWnd);
                             dialog.log.clear();
                             PostKey(dialog.m_tab.m_hWnd, VK_LEFT);
                         },
                         [&] {
                             EXPECT_EQ(dialog.m_tab.GetActiveTab(), 0);
                             EXPECT_THAT(dialog.log, ElementsAre("selchange", "list hidden", "form shown"));
                             // Tab from the strip goes into the page now shown.
                             PostKey(dialog.m_tab.m_hWnd, VK_TAB);
                         },
                         [&] {
                             EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_form.m_hWnd, IDC_KT_PAGE_EDIT));
                             dialog.EndDialog(IDCANCEL);
                         },
                     });
}

TEST_F(Tabs, PagesFollowTheTabControlWhenItMovesOrChangesSize) {
    struct Case {
        const char* what;
        int dx, dy, dw, dh;
        UINT flags;
    };
    // The changes add up, since each case starts from where the one before left the control. After
    // all three it is 7 right and 13 down of its first place, 12 narrower and 11 higher.
    const Case cases[] = {
        {"moved", 12, 9, 0, 0, SWP_NOSIZE},
        {"resized", 0, 0, -30, 25, SWP_NOMOVE},
        {"moved and resized", -5, 4, 18, -14, 0},
    };
    RunSteps(dialog, {[&] {
                 for (const Case& c : cases) {
                     const RECT was = ClientPlace(dialog.m_tab.m_hWnd, dialog.m_hWnd);
                     dialog.m_tab.SetWindowPos(nullptr, was.left + c.dx, was.top + c.dy, was.right - was.left + c.dw,
                                               was.bottom - was.top + c.dh, SWP_NOZORDER | SWP_NOACTIVATE | c.flags);
                     // Measured again after each change and compared at once: SetWindowPos returns
                     // only after the control has been told of its new place. The two hidden pages
                     // must have followed as well, not just the visible one.
                     const RECT area = DisplayArea(dialog.m_tab);
                     for (CWnd* page : {static_cast<CWnd*>(&dialog.m_form), static_cast<CWnd*>(&dialog.m_list),
                                        static_cast<CWnd*>(&dialog.m_plain)}) {
                         EXPECT_TRUE(SameRect(ClientPlace(page->m_hWnd, dialog.m_hWnd), area)) << c.what;
                     }
                 }
                 dialog.EndDialog(IDCANCEL);
             }});
}

TEST_F(Tabs, TheTabControlRepaintingAloneLeavesTheShownPageDrawn) {
    // The page lies under the control's body; the control's own repaints (focus, a new
    // selection) must not paint that body over the page.
    const auto pagePixels = [&] {
        std::vector<COLORREF> pixels;
        RECT r{};
        dialog.m_form.GetClientRect(&r);
        const HDC dc = ::GetDC(dialog.m_form.m_hWnd);
        for (int y = r.top; y < r.bottom; y += 3) {
            for (int x = r.left; x < r.right; x += 3) {
                pixels.push_back(::GetPixel(dc, x, y));
            }
        }
        ::ReleaseDC(dialog.m_form.m_hWnd, dc);
        return pixels;
    };
    RunSteps(dialog, {[&] {
                 ::RedrawWindow(dialog.m_hWnd, nullptr, nullptr,
                                RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                 // Taken after the dialog and its children have been fully painted, as the picture
                 // to keep. The later redraw names the tab control alone, so the page gets no
                 // chance to repair itself if it is painted over.
                 const std::vector<COLORREF> drawn = pagePixels();
                 // An empty sample would make the final comparison pass without proof, and front()
                 // needs an element.
                 ASSERT_FALSE(drawn.empty());
                 // The page shows its controls, not one plain colour.
                 EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn.front()),
                           static_cast<std::ptrdiff_t>(drawn.size()));
                 ::RedrawWindow(dialog.m_tab.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
                 EXPECT_TRUE(pagePixels() == drawn);
                 dialog.EndDialog(IDCANCEL);
             }});
}

TEST_F(Tabs, OkExchangesEveryPageAndAFailedPageComesForward) {
    // Set before the dialog opens, so the first OK meets a page that refuses while another page,
    // the form, is in front.
    dialog.m_plain.failOnSave = true;
    RunSteps(dialog, {
                         [&] {
                             dialog.m_form.SetDlgItemText(IDC_KT_PAGE_EDIT, L"Typed title");
                             // Posted, so that the dialog handles OK from its modal loop after
                             // this step has ended; the outcome is checked in the next step.
                             dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                         },
                         [&] {
                             EXPECT_TRUE(dialog.IsModalRunning());
                             EXPECT_EQ(dialog.m_tab.GetActiveTab(), 2);
                             EXPECT_TRUE(dialog.m_plain.IsWindowVisible());
                             dialog.m_plain.failOnSave = false;
                             // No EndDialog follows: this second OK must close the dialog by
                             // itself now that the page accepts.
                             dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                         },
                     });
    // The dialog has closed, so this reads the member that the exchange filled and not the edit
    // control.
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
                             // Backwards the focus stays within the page, on the edit before the
                             // notes field; only going forward from the page's last control leads
                             // out to the buttons.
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
                             // With TRUE the first parameter is the window to focus, and the
                             // dialog manager also updates the default button. SetFocus alone
                             // would skip that update, on which the meaning of Enter depends.
                             dialog.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);  // as Tab would
                             dialog.log.clear();
                             PostKey(button, VK_RETURN);
                         },
                         [&] {
                             // Exactly one entry: the button was pressed once. The dialog still
                             // running shows that Enter did not act as OK as well.
                             EXPECT_THAT(dialog.log, ElementsAre("plain refresh"));
                             EXPECT_TRUE(dialog.IsModalRunning());
                             dialog.EndDialog(IDCANCEL);
                         },
                     });
}

TEST_F(Tabs, PagesFollowTheTabControlAsTheDialogGrows) {
    RunSteps(dialog, {[&] {
                 const HWND notes = ::GetDlgItem(dialog.m_form.m_hWnd, IDC_KT_PAGE_NOTES);
                 // Measured within the page, so the check fails if the page grows but its control
                 // does not. The growth has to pass from the dialog to the tab control, then to
                 // the page, then to the notes field.
                 const RECT before = ClientPlace(notes, dialog.m_form.m_hWnd);
                 RECT window{};
                 dialog.GetWindowRect(&window);
                 dialog.SetWindowPos(nullptr, 0, 0, window.right - window.left + 60, window.bottom - window.top + 40,
                                     SWP_NOMOVE | SWP_NOZORDER);
                 const RECT after = ClientPlace(notes, dialog.m_form.m_hWnd);
                 EXPECT_EQ(after.left, before.left);
                 EXPECT_EQ(after.top, before.top);
                 // The left and top edges stay and the far edges take the whole growth: a field at
                 // (8,40)-(208,100) would end at (8,40)-(268,140).
                 EXPECT_EQ(after.right - before.right, 60);
                 EXPECT_EQ(after.bottom - before.bottom, 40);
                 dialog.EndDialog(IDCANCEL);
             }});
}

TEST_F(Tabs, HelpNamesTheTopicOfTheDialogFromAnyPageAndTheButton) {
    // Collects the message boxes asked for while the dialog runs, so that their text and owner can
    // be checked after it has closed.
    CMessageBoxRecorder boxes;
    HWND shownBy = nullptr;
    RunSteps(dialog, {
                         [&] {
                             // Kept for the checks below, which run when the dialog's window no
                             // longer exists.
                             shownBy = dialog.m_hWnd;
                             ::SetFocus(::GetDlgItem(dialog.m_form.m_hWnd, IDC_KT_PAGE_EDIT));
                             PostKey(::GetFocus(), VK_F1);
                         },
                         [&] { ::PostMessageW(::GetDlgItem(dialog.m_hWnd, ID_HELP), BM_CLICK, 0, 0); },
                         [&] { dialog.EndDialog(IDCANCEL); },
                     });
    // One box for F1 on a page and one for the Help button. Without this check the loop below
    // would pass on an empty list.
    ASSERT_EQ(boxes.m_requests.size(), 2u);
    for (const AfxMessageBoxRequest& box : boxes.m_requests) {
        EXPECT_EQ(box.text, L"Help topic: KT_Tabbed");
        // The owner is the tabbed dialog in both cases, even when F1 was pressed in a control of a
        // page.
        EXPECT_EQ(box.hWndOwner, shownBy);
    }
}

}  // namespace
