#pragma once
// The pages in a tabbed dialog of the tests' own, on the properties dialog's template and
// the pages' own templates from the built resource library, and what the tests watch them
// with.
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/CustomTab.h"
#include "dialogs/GeneralTab.h"
#include "dialogs/StatsTab.h"
#include "dialogs/SummaryTab.h"
#include "host/KxUiTab.h"
#include "host/KxUiTabMainDialog.h"
#include "host/KxUiTaskDialogRecorder.h"
#include "tests/support/TestMainWindow.h"

namespace kxtest {

enum PageIndex { kGeneralPage, kSummaryPage, kStatsPage, kCustomPage };

// A message the Custom page heard from its list, with the page's reply: "cell edit"
// (WM_EDITLIST_BEGINEDIT), "begin" or "end" (the label-edit notifications), the column, and
// the text the record carried ("<none>" for none).
struct Heard {
    std::string what;
    int column;
    std::wstring text;
    LRESULT reply;
    bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& heard, std::ostream* os);
inline constexpr wchar_t kNoText[] = L"<none>";

// The Custom page, listening in on what reaches it.
class RecordingCustomTab : public vorlik::CustomTab {
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    std::vector<Heard> heard;
};

class PageHost : public CKxUiTabMainDialog {
public:
    PageHost();

    CKxUiTab m_tab;
    vorlik::GeneralTab m_general;
    vorlik::SummaryTab m_summary;
    vorlik::StatsTab m_stats;
    RecordingCustomTab m_custom;

    // Set before the dialog runs: the Custom list's rows, the Summary texts (by control) and
    // the page shown first.
    std::vector<std::array<std::wstring, 2>> rows;
    std::map<int, std::wstring> summaryTexts;
    int firstPage = kGeneralPage;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The Custom list as it stands, and the rows selected in it.
    std::vector<std::array<std::wstring, 2>> Rows() const;
    std::vector<int> SelectedRows() const;
    HWND Control(const CWnd& page, int id) const { return ::GetDlgItem(page.m_hWnd, id); }
    HWND DeleteButton() const;
    HWND AddButton() const;
    HWND List() const { return m_custom.m_propertyList.m_hWnd; }
    // A click on a row of the Custom list (with Ctrl held: added to the selection), as the
    // mouse gives it.
    void ClickRow(int row, bool control = false);
};

// One task dialog as it was asked for.
struct Shown {
    KxStandardTaskDialogKind kind;
    std::wstring text;  // the name already taken, or the rule
    bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& shown, std::ostream* os);

// Every dialog test: a hidden main window that owns the task dialogs, which are recorded.
class DialogTest : public testing::Test {
protected:
    std::vector<Shown> ShownDialogs() const;

    TestMainWindow m_mainWindow{TestMainWindow::Visibility::kHidden};
    KxUiTaskDialogRecorder m_recorder;
};

}  // namespace kxtest
