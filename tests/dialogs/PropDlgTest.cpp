// The properties dialog on the real host, templates and strings, with real controls under
// Xvfb: what it shows as it opens, what it remembers across openings, how it lays out and
// what OK writes.
#include "dialogs/PropDlg.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/WindowText.h"
#include "korvex/core/Documents.h"
#include "korvex/core/HostJournal.h"
#include "resources/resource.h"
#include "tests/dialogs/PropDlgFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PendingMessages.h"

namespace {

using kxtest::Close;
using kxtest::HostCalls;
using kxtest::PropDlgTest;
using testing::ElementsAre;
using vorlik::PropDlg;

std::wstring Text(const CWnd& page, int id) {
    return AfxGetWindowText(::GetDlgItem(page.m_hWnd, id));
}
bool Checked(const CWnd& page, int id) {
    return ::IsDlgButtonChecked(page.m_hWnd, id) == BST_CHECKED;
}
int ClientWidth(const CWnd& window) {
    RECT client{};
    ::GetClientRect(window.m_hWnd, &client);
    return client.right - client.left;
}
std::vector<int> ColumnWidths(const CListCtrl& list) {
    return {list.GetColumnWidth(0), list.GetColumnWidth(1)};
}

// Follows one drawing through all the pages, then compares the complete list of host calls. The
// list is exact and ordered, so an extra, missing or moved read fails the test even if the pages
// look right.
TEST_F(PropDlgTest, OpensWithEveryPageFilledFromTheDrawingAndItsFile) {
    openCopyOf(L"site-plan.dwg", L"Plan.dwg");
    // The name under which the journal lists this database, needed to build the expected calls
    // below.
    const std::wstring db = korvex::Documents::instance().working()->journalName();
    run({[&](PropDlg& dialog) {
        EXPECT_EQ(L"Plan.dwg Properties", dialog.GetWindowText());
        EXPECT_EQ(4, dialog.m_tab.GetPageCount());
        EXPECT_EQ(0, dialog.m_tab.GetActiveTab()) << "the first opening shows the General page";
        EXPECT_EQ(L"Plan.dwg", Text(dialog.m_generalTab, IDC_GENERAL_FILE_NAME));
        EXPECT_EQ(L"DWG drawing", Text(dialog.m_generalTab, IDC_GENERAL_FILE_TYPE));
        EXPECT_EQ(m_folder.path(), Text(dialog.m_generalTab, IDC_GENERAL_LOCATION));
        // Only the ending is compared, so the test doesn't depend on the exact size of the sample
        // file.
        EXPECT_THAT(Text(dialog.m_generalTab, IDC_GENERAL_SIZE), testing::EndsWith(L" bytes)"));
        EXPECT_NE(L"", Text(dialog.m_generalTab, IDC_GENERAL_MODIFIED));
        EXPECT_TRUE(Checked(dialog.m_generalTab, IDC_GENERAL_ARCHIVE));
        EXPECT_FALSE(Checked(dialog.m_generalTab, IDC_GENERAL_READ_ONLY));
        EXPECT_EQ(L"rokafor", Text(dialog.m_statsTab, IDC_STATS_LAST_SAVED_BY));
        EXPECT_EQ(L"7", Text(dialog.m_statsTab, IDC_STATS_REVISION));
        EXPECT_EQ(L"27 hours 17 minutes", Text(dialog.m_statsTab, IDC_STATS_EDITING_TIME));
        EXPECT_EQ(L"", Text(dialog.m_statsTab, IDC_STATS_NOTICE));
        EXPECT_EQ(L"Site plan, north wing", dialog.m_summaryTab.m_titleEdit.GetWindowText());
        EXPECT_EQ(L"Issued for coordination.", dialog.m_summaryTab.m_commentsEdit.GetWindowText());
        EXPECT_EQ(L"https://projects.example.org/north-wing/", dialog.m_summaryTab.m_hyperlinkBaseEdit.GetWindowText());

        const CListCtrl& list = dialog.m_customTab.m_propertyList;
        // An assertion, since the lines below read row 1 and would mean nothing without it.
        ASSERT_EQ(2, list.GetItemCount());
        EXPECT_EQ(L"Sheet", list.GetItemText(1, 0));
        EXPECT_EQ(L"A-101", list.GetItemText(1, 1));
        EXPECT_EQ(static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES), list.GetExtendedStyle());
        // Whole-number division, so an odd client width leaves one pixel over and both columns are
        // still equal.
        const int half = ClientWidth(list) / 2;
        EXPECT_THAT(ColumnWidths(list), ElementsAre(half, half));
        HDITEMW header{};
        // HDI_TEXT asks for the heading alone. The header control copies it into the caller's
        // buffer, so both the pointer and the capacity must be set before the message is sent.
        header.mask = HDI_TEXT;
        wchar_t heading[32] = {};
        header.pszText = heading;
        header.cchTextMax = 32;
        ::SendMessageW(list.GetHeaderCtrl(), HDM_GETITEMW, 1, reinterpret_cast<LPARAM>(&header));
        EXPECT_STREQ(L"Value", heading);
        Close(dialog, IDCANCEL);
    }});
    EXPECT_THAT(
        HostCalls(),
        ElementsAre(L"kxedGetVar(DWGNAME)", L"kxedGetVar(DWGPREFIX)", L"database()", L"tdcreate(" + db + L")",
                    L"getLastSavedBy()", L"tdupdate(" + db + L")", L"getRevisionNumber()", L"tdindwg(" + db + L")",
                    L"dwgFileWasSavedByMirelanSoftware(" + db + L")", L"getTitle()", L"getSubject()", L"getAuthor()",
                    L"getKeywords()", L"getComments()", L"database()", L"getHyperlinkBase(" + db + L")",
                    L"numCustomInfo()", L"getCustomSummaryInfo(0)", L"getCustomSummaryInfo(1)"))
        << "Cancel writes nothing";
}

TEST_F(PropDlgTest, ADrawingWithoutAFileShowsTheNotFoundForm) {
    const korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    const std::wstring name = drawing.fileName();
    run({[&](PropDlg& dialog) {
        // The title drops the extension, the last four characters: "Drawing1.dwg" would give
        // "Drawing1 Properties". The name must be at least four characters long for this to work.
        EXPECT_EQ(name.substr(0, name.size() - 4) + L" Properties", dialog.GetWindowText());
        for (const int id : {IDC_GENERAL_FILE_NAME, IDC_GENERAL_FILE_TYPE, IDC_GENERAL_LOCATION, IDC_GENERAL_SIZE,
                             IDC_GENERAL_MSDOS_NAME, IDC_GENERAL_CREATED, IDC_GENERAL_MODIFIED, IDC_GENERAL_ACCESSED}) {
            EXPECT_EQ(L"", Text(dialog.m_generalTab, id)) << "control " << id;
        }
        for (const int id : {IDC_GENERAL_READ_ONLY, IDC_GENERAL_ARCHIVE, IDC_GENERAL_HIDDEN, IDC_GENERAL_SYSTEM}) {
            EXPECT_FALSE(Checked(dialog.m_generalTab, id)) << "control " << id;
        }
        EXPECT_EQ(0, dialog.m_customTab.m_propertyList.GetItemCount());
        Close(dialog, IDCANCEL);
    }});
}

// The limit holds the user back; it never cuts a text the drawing already holds.
TEST_F(PropDlgTest, ATitleBeyondTheTypingLimitIsShownWholeAndCannotGrow) {
    korvex::Drawing& drawing = korvex::Documents::instance().newDrawing();
    korvex::SummaryData summary = drawing.data().summary;
    // One character beyond the title's limit of 1024, while the comments below stay two short of
    // their limit of 4000. One field must refuse all typing and the other part of it.
    summary.title = std::wstring(1025, L't');
    summary.comments = std::wstring(3998, L'c');
    drawing.setSummary(summary);
    run({[&](PropDlg& dialog) {
             EXPECT_EQ(1024u, dialog.m_summaryTab.m_titleEdit.GetLimitText());
             EXPECT_EQ(4000u, dialog.m_summaryTab.m_commentsEdit.GetLimitText());
             EXPECT_EQ(1025, dialog.m_summaryTab.m_titleEdit.GetWindowTextLength());
             for (CEdit* edit : {&dialog.m_summaryTab.m_titleEdit, &dialog.m_summaryTab.m_commentsEdit}) {
                 // Takes away any selection. Otherwise the typed characters would replace the
                 // selected text, and the length would say nothing about the limit.
                 edit->SetSel(-1, -1);
                 // The characters are only posted here. They reach the edit controls after this
                 // step has returned, which is why the lengths are checked in a second step.
                 kxtest::PostText(edit->m_hWnd, L"xyz");
             }
         },
         [&](PropDlg& dialog) {
             EXPECT_EQ(1025, dialog.m_summaryTab.m_titleEdit.GetWindowTextLength());
             // 3998 characters plus "x" and "y" make 4000, and "z" is refused. The title was
             // already over its limit and took none of the three.
             EXPECT_EQ(4000, dialog.m_summaryTab.m_commentsEdit.GetWindowTextLength());
             Close(dialog, IDOK);
         }});
    EXPECT_EQ(std::wstring(1025, L't'), drawing.data().summary.title) << "applied, not yet committed";
}

// A column shown at the narrowest width a person can see and grab: its heading whole, and at
// least 20 pixels at 96 DPI.
constexpr int kNarrowest = -1;

// One combination of stored column widths and what the list should show for it. An empty optional
// means that the value isn't stored at all, which is different from storing 0.
struct WidthCase {
    const char* what;
    std::optional<DWORD> nameWidth;
    std::optional<DWORD> valueWidth;
    std::optional<std::vector<int>> shown;  // none: half the list's client width each
};

// Found by the test framework through the argument's type, so failures name the case and don't
// dump its bytes.
void PrintTo(const WidthCase& c, std::ostream* out) {
    *out << c.what;
}

// The width of a column's heading as its header draws it.
int HeadingWidth(const CListCtrl& list, int column) {
    const HWND header = list.GetHeaderCtrl();
    wchar_t heading[64] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = heading;
    item.cchTextMax = 64;
    ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    const HDC dc = ::GetDC(header);
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(header, WM_GETFONT, 0, 0)));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, heading, static_cast<int>(wcslen(heading)), &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(header, dc);
    return extent.cx;
}

class StoredWidths : public PropDlgTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(StoredWidths, AreAppliedOnlyBothTogetherAndByTheirLow16BitsAndAlwaysShow) {
    const WidthCase& c = GetParam();
    if (c.nameWidth) {
        store(L"CustomPropNameWidth", *c.nameWidth);
    }
    if (c.valueWidth) {
        store(L"CustomPropValueWidth", *c.valueWidth);
    }
    korvex::Documents::instance().newDrawing();
    run({[&](PropDlg& dialog) {
        const CListCtrl& list = dialog.m_customTab.m_propertyList;
        const int half = ClientWidth(list) / 2;
        const std::vector<int> shown = c.shown.value_or(std::vector<int>{half, half});
        const int least = ::MulDiv(20, static_cast<int>(::GetDpiForWindow(list.m_hWnd)), 96);
        for (int column = 0; column < 2; ++column) {
            const int width = list.GetColumnWidth(column);
            if (shown[column] != kNarrowest) {
                EXPECT_EQ(shown[column], width) << c.what << ", column " << column;
                continue;
            }
            const int heading = HeadingWidth(list, column);
            EXPECT_GE(width, std::max(heading + 4, least)) << c.what << ", column " << column;
            EXPECT_LE(width, std::max(heading + 30, least)) << c.what << ", column " << column << ": no wider";
        }
        // The figures stand as they were stored until the dialog stores its own.
        EXPECT_EQ(c.nameWidth, stored(L"CustomPropNameWidth")) << c.what;
        EXPECT_EQ(c.valueWidth, stored(L"CustomPropValueWidth")) << c.what;
        Close(dialog, IDCANCEL);
    }});
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StoredWidths,
    testing::Values(WidthCase{"none stored", {}, {}, {}}, WidthCase{"only the name width", 200, {}, {}},
                    WidthCase{"only the value width", {}, 200, {}},
                    WidthCase{"both", 120, 90, std::vector<int>{120, 90}},
                    WidthCase{"beyond 16 bits", 70000, 65536 + 75, std::vector<int>{4464, 75}},
                    WidthCase{"both 0", 0, 0, std::vector<int>{kNarrowest, kNarrowest}},
                    WidthCase{"both 1", 1, 1, std::vector<int>{kNarrowest, kNarrowest}},
                    WidthCase{"0 and 300", 0, 300, std::vector<int>{kNarrowest, 300}},
                    WidthCase{"65535, which the list would read as -1", 65535, 65535, std::vector<int>{32767, 32767}}));

// Three openings share one settings root. The first stores a page with OK, the second changes both
// page and widths but cancels, and the third shows which of the changes lasted.
TEST_F(PropDlgTest, CancelRemembersTheColumnWidthsButNotThePage) {
    korvex::Documents::instance().newDrawing();
    run({[](PropDlg& dialog) {
        dialog.m_tab.SetActiveTab(2);
        Close(dialog, IDOK);
    }});
    // Page 2 must really be stored here. Otherwise the later check that Cancel kept it would prove
    // nothing.
    ASSERT_EQ(2u, stored(L"ActiveTab"));
    run({[](PropDlg& dialog) {
        EXPECT_EQ(2, dialog.m_tab.GetActiveTab());
        dialog.m_tab.SetActiveTab(3);
        // Two different widths, so a mix-up of the two columns would show.
        dialog.m_customTab.m_propertyList.SetColumnWidth(0, 133);
        dialog.m_customTab.m_propertyList.SetColumnWidth(1, 77);
        Close(dialog, IDCANCEL);
    }});
    EXPECT_EQ(2u, stored(L"ActiveTab"));
    EXPECT_EQ(133u, stored(L"CustomPropNameWidth"));
    EXPECT_EQ(77u, stored(L"CustomPropValueWidth"));
    run({[](PropDlg& dialog) {
        EXPECT_EQ(2, dialog.m_tab.GetActiveTab());
        EXPECT_THAT(ColumnWidths(dialog.m_customTab.m_propertyList), ElementsAre(133, 77));
        Close(dialog, IDCANCEL);
    }});
}

TEST_F(PropDlgTest, OkOnTheCustomPageAppliesTheEditsAndReopensThere) {
    openCopyOf(L"custom-properties.dwg", L"fit-out.dwg");
    korvex::Drawing& drawing = *korvex::Documents::instance().working();
    const INT_PTR result = run({[](PropDlg& dialog) {
        dialog.m_tab.SetActiveTab(3);
        dialog.m_summaryTab.m_titleEdit.SetWindowText(L"Office fit-out, level 4");
        dialog.m_summaryTab.m_hyperlinkBaseEdit.SetWindowText(L"");
        CListCtrl& list = dialog.m_customTab.m_propertyList;
        list.DeleteItem(0);
        list.SetItemText(0, 1, L"2025-007");
        list.InsertItem(list.GetItemCount(), L"Phase");
        list.SetItemText(list.GetItemCount() - 1, 1, L"2");
        Close(dialog, IDOK);
    }});
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(3u, stored(L"ActiveTab"));
    const std::vector<std::wstring> calls = HostCalls();
    EXPECT_THAT(calls, testing::Contains(L"setTitle(Office fit-out, level 4)"));
    // The deleted row's entry goes first, so that every other row is written into its own
    // entry, which has moved down by one; the added row is appended.
    const auto custom = std::find(calls.rbegin(), calls.rend(), L"numCustomInfo()").base() - 1;
    ASSERT_EQ(calls.end() - custom, 14);
    EXPECT_EQ(custom[1], L"deleteCustomSummaryInfo(0)");
    EXPECT_EQ(custom[2], L"setCustomSummaryInfo(0, Project number, 2025-007)");
    EXPECT_EQ(custom[12], L"setCustomSummaryInfo(10, \u5099\u8003, \u5929\u4e95\u9ad8 2.7 m)");
    EXPECT_EQ(custom[13], L"addCustomSummaryInfo(Phase, 2)");
    EXPECT_EQ(L"", drawing.data().hyperlinkBase) << "the hyperlink base is the drawing's at OK";
    ASSERT_EQ(Kx::eOk, kxdbPutSummaryInfo(m_info.get(), &drawing));
    ASSERT_EQ(12u, drawing.data().summary.custom.size());
    EXPECT_EQ(L"Phase", drawing.data().summary.custom[11].name);
    EXPECT_EQ(L"Office fit-out, level 4", drawing.data().summary.title);

    run({[](PropDlg& dialog) {
        EXPECT_EQ(3, dialog.m_tab.GetActiveTab());
        EXPECT_EQ(L"2025-007", dialog.m_customTab.m_propertyList.GetItemText(0, 1));
        Close(dialog, IDCANCEL);
    }});
}

// Where a window lies, in the client coordinates of parent.
RECT PlaceIn(HWND window, HWND parent) {
    // Goes by way of screen coordinates: a null source window means the screen, and the rectangle
    // is converted as its two corner points.
    RECT r{};
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Checks two things in turn: that each page covers exactly the area the tab control leaves for it,
// and that controls which follow a page's growth haven't been shifted or stretched by fitting the
// page in.
TEST_F(PropDlgTest, PagesFillTheTabsDisplayAreaSoTheirControlsStandWhereTheirTemplatesPutThem) {
    // Controls that follow a page's growth, where the English templates put them.
    struct Place {
        // Chooses between the Custom page and the Summary page, the only two with controls in this
        // table.
        bool onCustomPage;
        int id;
        int x, y, cx, cy;  // dialog units
    };
    const Place places[] = {
        {false, IDC_SUMMARY_COMMENTS, 68, 80, 167, 120},
        {false, IDC_SUMMARY_HYPERLINK_BASE, 68, 208, 167, 14},
        {true, IDC_CUSTOM_LIST, 7, 18, 172, 209},
        {true, IDC_CUSTOM_DELETE, 185, 36, 50, 14},
    };
    openCopyOf(L"site-plan.dwg", L"Plan.dwg");
    run({[&](PropDlg& dialog) {
        RECT area{};
        dialog.m_tab.GetClientRect(&area);
        // With FALSE the call turns the tab control's own rectangle into the area left for a page.
        // That area is then brought into the dialog's coordinates, in which the pages are
        // measured.
        dialog.m_tab.AdjustRect(FALSE, &area);
        ::MapWindowPoints(dialog.m_tab.m_hWnd, dialog.m_hWnd, reinterpret_cast<POINT*>(&area), 2);
        for (const CWnd* page :
             {static_cast<const CWnd*>(&dialog.m_generalTab), static_cast<const CWnd*>(&dialog.m_summaryTab),
              static_cast<const CWnd*>(&dialog.m_statsTab), static_cast<const CWnd*>(&dialog.m_customTab)}) {
            const RECT r = PlaceIn(page->m_hWnd, dialog.m_hWnd);
            EXPECT_TRUE(::EqualRect(&r, &area));
        }
        for (const Place& place : places) {
            // The units are converted with the page's handle, as their size in pixels comes from
            // that window's font.
            const HWND page = place.onCustomPage ? dialog.m_customTab.m_hWnd : dialog.m_summaryTab.m_hWnd;
            // Origin and size are each turned into pixels, as the dialog manager does.
            RECT origin{place.x, place.y, place.x, place.y};
            // Converting the far edge in one go can differ by a pixel. If 4 units were 7 pixels
            // wide, the Delete button's x of 185 would give 324 and its width of 50 would give 88,
            // so its right edge is at 412, but 235 units converted at once give 411.
            RECT size{0, 0, place.cx, place.cy};
            ::MapDialogRect(page, &origin);
            ::MapDialogRect(page, &size);
            const RECT expected{origin.left, origin.top, origin.left + size.right, origin.top + size.bottom};
            const RECT r = PlaceIn(::GetDlgItem(page, place.id), page);
            EXPECT_TRUE(::EqualRect(&r, &expected)) << "control " << place.id;
        }
        Close(dialog, IDCANCEL);
    }});
}

RECT WindowRectOf(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return r;
}

// Where each child of a window lies, in the window's client coordinates.
std::map<HWND, RECT> ChildPlaces(HWND parent) {
    std::map<HWND, RECT> places;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        places[child] = PlaceIn(child, parent);
    }
    return places;
}

SIZE ClientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// How a control's edges follow a window that grew: each edge stays where it was (0) or keeps
// its distance to the far side (1).
struct Follows {
    int left, top, right, bottom;
};

using FollowsOf = std::function<std::optional<Follows>(HWND child)>;

// Every child of the window is where `follows` says once the window grew by `grown`; a child
// it says nothing of stays where it was.
void ExpectFollowing(const char* what, const std::map<HWND, RECT>& before, HWND parent, SIZE grown,
                     const FollowsOf& follows) {
    for (const auto& [child, was] : before) {
        const Follows f = follows(child).value_or(Follows{0, 0, 0, 0});
        const RECT is = PlaceIn(child, parent);
        const int id = ::GetDlgCtrlID(child);
        EXPECT_EQ(is.left - was.left, f.left * grown.cx) << what << ", control " << id << ", left edge";
        EXPECT_EQ(is.top - was.top, f.top * grown.cy) << what << ", control " << id << ", top edge";
        EXPECT_EQ(is.right - was.right, f.right * grown.cx) << what << ", control " << id << ", right edge";
        EXPECT_EQ(is.bottom - was.bottom, f.bottom * grown.cy) << what << ", control " << id << ", bottom edge";
    }
}

// The controls named by number.
FollowsOf ById(std::map<int, Follows> follows) {
    return [follows](HWND child) -> std::optional<Follows> {
        const auto named = follows.find(::GetDlgCtrlID(child));
        return named != follows.end() ? std::optional<Follows>(named->second) : std::nullopt;
    };
}

// Widened and heightened, the dialog behaves as a person expects: the buttons stay in the
// bottom-right corner and the tabs fill the dialog; on the Summary page the fields widen, the
// comments take the new height and the hyperlink base stays at the bottom; on the Custom page
// the list takes all the new room and its buttons stay at its right; nothing else moves.
TEST_F(PropDlgTest, GrowingTheDialogGivesTheRoomToTheFieldsAndTheList) {
    korvex::Documents::instance().newDrawing();
    constexpr Follows kInTheCorner{1, 1, 1, 1};
    constexpr Follows kFills{0, 0, 1, 1};
    constexpr Follows kWidens{0, 0, 1, 0};
    constexpr Follows kAtTheBottom{0, 1, 0, 1};
    constexpr Follows kWidensAtTheBottom{0, 1, 1, 1};
    constexpr Follows kAtTheRight{1, 0, 1, 0};
    run({[&](PropDlg& dialog) {
        const std::vector<HWND> windows = {dialog.m_hWnd, dialog.m_generalTab.m_hWnd, dialog.m_summaryTab.m_hWnd,
                                           dialog.m_statsTab.m_hWnd, dialog.m_customTab.m_hWnd};
        std::vector<std::map<HWND, RECT>> before;
        std::vector<SIZE> sizes;
        for (const HWND w : windows) {
            before.push_back(ChildPlaces(w));
            sizes.push_back(ClientSize(w));
        }
        const RECT window = WindowRectOf(dialog.m_hWnd);
        const SIZE grown{100, 60};
        dialog.SetWindowPos(nullptr, 0, 0, window.right - window.left + grown.cx, window.bottom - window.top + grown.cy,
                            SWP_NOMOVE | SWP_NOZORDER);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const SIZE now = ClientSize(windows[i]);
            EXPECT_EQ(now.cx - sizes[i].cx, grown.cx) << "window " << i << " grows with the dialog";
            EXPECT_EQ(now.cy - sizes[i].cy, grown.cy) << "window " << i << " grows with the dialog";
        }
        const std::set<HWND> pages(windows.begin() + 1, windows.end());
        const FollowsOf dialogControls = ById(
            {{IDOK, kInTheCorner}, {IDCANCEL, kInTheCorner}, {ID_HELP, kInTheCorner}, {IDC_PROPERTIES_TAB, kFills}});
        ExpectFollowing("dialog", before[0], windows[0], grown, [&](HWND child) -> std::optional<Follows> {
            if (pages.contains(child)) {
                return kFills;
            }
            wchar_t kind[32] = {};
            ::GetClassNameW(child, kind, 32);
            if (std::wstring_view(kind) == L"ScrollBar") {
                return kInTheCorner;  // the size grip
            }
            return dialogControls(child);
        });
        ExpectFollowing("General", before[1], windows[1], grown, ById({}));
        ExpectFollowing("Summary", before[2], windows[2], grown,
                        ById({{IDC_SUMMARY_TITLE, kWidens},
                              {IDC_SUMMARY_SUBJECT, kWidens},
                              {IDC_SUMMARY_AUTHOR, kWidens},
                              {IDC_SUMMARY_KEYWORDS, kWidens},
                              {IDC_SUMMARY_COMMENTS, kFills},
                              {IDC_SUMMARY_HYPERLINK_BASE, kWidensAtTheBottom},
                              {IDC_SUMMARY_HYPERLINK_LABEL, kAtTheBottom}}));
        ExpectFollowing("Statistics", before[3], windows[3], grown, ById({}));
        ExpectFollowing(
            "Custom", before[4], windows[4], grown,
            ById({{IDC_CUSTOM_LIST, kFills}, {IDC_CUSTOM_ADD, kAtTheRight}, {IDC_CUSTOM_DELETE, kAtTheRight}}));
        Close(dialog, IDCANCEL);
    }});
}

// The dialog made wider or narrower by that many pixels.
void Widen(PropDlg& dialog, int pixels) {
    const RECT window = WindowRectOf(dialog.m_hWnd);
    dialog.SetWindowPos(nullptr, 0, 0, window.right - window.left + pixels, window.bottom - window.top,
                        SWP_NOMOVE | SWP_NOZORDER);
}

int WidthOf(const CWnd& window) {
    const RECT r = WindowRectOf(window.m_hWnd);
    return r.right - r.left;
}

// As the dialog grows or shrinks, the value column grows or shrinks with the list, never below
// the narrowest it is shown at, and the name column keeps its width; a width a person gives the
// value column is the one it follows from. The widths at the close are remembered and come back
// as they were, the dialog at its remembered size.
TEST_F(PropDlgTest, TheValueColumnTakesWhatTheListGainsOrLosesAndTheNameColumnKeepsItsWidth) {
    korvex::Documents::instance().newDrawing();
    std::vector<int> closed;
    run({[&](PropDlg& dialog) {
        dialog.m_tab.SetActiveTab(3);
        const CListCtrl& list = dialog.m_customTab.m_propertyList;
        const std::vector<int> opened = ColumnWidths(list);
        const int listWidth = WidthOf(list);
        Widen(dialog, 150);
        ASSERT_EQ(WidthOf(list), listWidth + 150) << "the list takes the dialog's growth";
        EXPECT_THAT(ColumnWidths(list), ElementsAre(opened[0], opened[1] + 150));
        Widen(dialog, -150);
        EXPECT_EQ(ColumnWidths(list), opened);
        Widen(dialog, 150);
        dialog.m_customTab.m_propertyList.SetColumnWidth(1, 90);  // as a person drags its edge
        Widen(dialog, -100);
        const int narrowest = list.GetColumnWidth(1);
        EXPECT_LT(narrowest, 90) << "down to the narrowest";
        EXPECT_GT(narrowest, 0);
        Widen(dialog, 100);
        EXPECT_THAT(ColumnWidths(list), ElementsAre(opened[0], 90)) << "from the width it was given";
        Widen(dialog, 60);
        closed = ColumnWidths(list);
        EXPECT_THAT(closed, ElementsAre(opened[0], 150));
        Close(dialog, IDCANCEL);
    }});
    EXPECT_EQ(stored(L"CustomPropValueWidth"), 150u);
    run({[&](PropDlg& dialog) {
        EXPECT_EQ(ColumnWidths(dialog.m_customTab.m_propertyList), closed) << "opened at the grown size";
        Close(dialog, IDCANCEL);
    }});
    EXPECT_EQ(stored(L"CustomPropValueWidth"), 150u) << "no growth on opening, none on closing";
}

}  // namespace
