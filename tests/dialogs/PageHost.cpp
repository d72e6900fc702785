#include "tests/dialogs/PageHost.h"

#include "framework/DataExchange.h"
#include "framework/RedrawGuard.h"
#include "host/KxUiEditListMessages.h"
#include "resources/resource.h"
#include "tests/support/MouseInput.h"

namespace kxtest {

void PrintTo(const Heard& heard, std::ostream* os) {
    *os << heard.what << "(column " << heard.column << ", " << testing::PrintToString(heard.text) << ") -> "
        << heard.reply;
}

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << "task dialog " << static_cast<int>(shown.kind) << " " << testing::PrintToString(shown.text);
}

BOOL RecordingCustomTab::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const char* what = nullptr;
    const NMLVDISPINFOW* info = nullptr;
    if (message == WM_EDITLIST_BEGINEDIT && wParam == IDC_CUSTOM_LIST) {
        what = "cell edit";
        info = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
    } else if (message == WM_NOTIFY && wParam == IDC_CUSTOM_LIST) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        // lParam is read as an NMLVDISPINFOW only for these two codes. Other notifications from
        // the list leave both pointers null and go unrecorded.
        what = code == LVN_BEGINLABELEDITW ? "begin" : code == LVN_ENDLABELEDITW ? "end" : nullptr;
        info = what ? reinterpret_cast<const NMLVDISPINFOW*>(lParam) : nullptr;
    }
    // Taken before the page answers: the record's text is the editor's.
    const std::wstring text = info && info->item.pszText ? info->item.pszText : kNoText;
    // -1 stands for a message without a record, so it can't be confused with column 0.
    const int column = info ? info->item.iSubItem : -1;
    const BOOL handled = vorlik::CustomTab::OnWndMsg(message, wParam, lParam, pResult);
    if (what) {
        // Added after the page has answered, because the reply is part of the entry. A message
        // that arrives while the page is still handling another is therefore listed before the
        // outer one.
        heard.push_back(Heard{what, column, text, *pResult});
    }
    return handled;
}

PageHost::PageHost() : CKxUiTabMainDialog(IDD_PROPERTIES) {}

void PageHost::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabMainDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROPERTIES_TAB, m_tab);
    // The tab control is attached first, since the exchange with the pages goes through it. If it
    // reports failure, the exchange of the whole dialog fails too.
    if (!m_tab.ExchangeData(pDX->m_bSaveAndValidate)) {
        pDX->Fail();
    }
}

BOOL PageHost::OnInitDialog() {
    CZoUiBaseDialog::OnInitDialog();
    // The tabs are added in the order of PageIndex, so firstPage can name a page by its
    // enumerator.
    m_tab.AddTab(kGeneralPage, IDS_TAB_GENERAL, IDD_GENERAL_TAB, &m_general);
    m_tab.AddTab(kSummaryPage, IDS_TAB_SUMMARY, IDD_SUMMARY_TAB, &m_summary);
    m_tab.AddTab(kStatsPage, IDS_TAB_STATISTICS, IDD_STATISTICS_TAB, &m_stats);
    m_tab.AddTab(kCustomPage, IDS_TAB_CUSTOM, IDD_CUSTOM_TAB, &m_custom);
    vorlik::CCustomPropertyListCtrl& list = m_custom.m_propertyList;
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // The two columns share the list's width, two fifths for the names.
    RECT client{};
    list.GetClientRect(&client);
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, client.right * 2 / 5);
    // The rest of the width, not three fifths of it, so rounding leaves no gap: a client width of
    // 301 gives 120 and 181.
    list.InsertColumn(1, L"Value", LVCFMT_LEFT, client.right - client.right * 2 / 5, 1);
    {
        const CRedrawGuard noRedraw(list);
        for (const auto& [name, value] : rows) {
            // Appending keeps the order of rows. The value goes to the index the list returns, not
            // to an assumed one.
            const int row = list.InsertItem(list.GetItemCount(), name);
            list.SetItemText(row, 1, value);
        }
    }
    // As the properties dialog does it: once the pages exist.
    for (const auto& [id, text] : summaryTexts) {
        m_summary.SetDlgItemText(id, text);
    }
    m_tab.SetActiveTab(firstPage);
    return TRUE;
}

std::vector<std::array<std::wstring, 2>> PageHost::Rows() const {
    std::vector<std::array<std::wstring, 2>> result;
    const CListCtrl& list = m_custom.m_propertyList;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        result.push_back({list.GetItemText(row, 0), list.GetItemText(row, 1)});
    }
    return result;
}

std::vector<int> PageHost::SelectedRows() const {
    std::vector<int> result;
    const CListCtrl& list = m_custom.m_propertyList;
    // The search begins after the given index, so -1 includes row 0. The result is in ascending
    // order and empty if nothing is selected.
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row != -1; row = list.GetNextItem(row, LVNI_SELECTED)) {
        result.push_back(row);
    }
    return result;
}

HWND PageHost::DeleteButton() const {
    return Control(m_custom, IDC_CUSTOM_DELETE);
}

HWND PageHost::AddButton() const {
    return Control(m_custom, IDC_CUSTOM_ADD);
}

void PageHost::ClickRow(int row, bool control) {
    kxtest::ClickRow(m_custom.m_propertyList, row, control);
}

std::vector<Shown> DialogTest::ShownDialogs() const {
    std::vector<Shown> shown;
    for (const KxStandardTaskDialogRequest& request : m_recorder.shown) {
        shown.push_back({request.kind, request.text});
    }
    return shown;
}

}  // namespace kxtest
