#include "tests/support/TabbedSample.h"

#include "tests/support/SampleDialogIds.h"

namespace kxtest {

BEGIN_MESSAGE_MAP(LoggingPage, CKxUiTabChildDialog)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

void LoggingPage::OnShowWindow(BOOL bShow, UINT nStatus) {
    CZoUiDialog::OnShowWindow(bShow, nStatus);
    m_log.push_back(m_name + (bShow ? " shown" : " hidden"));
}

void FormPage::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_KT_PAGE_EDIT, m_title);
}

BEGIN_MESSAGE_MAP(ListPage, LoggingPage)
    ON_NOTIFY(LVN_ENDLABELEDITW, IDC_KT_LIST, OnEndLabelEdit)
END_MESSAGE_MAP()

void ListPage::OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult) {
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(pHeader);
    if (info->item.pszText) {
        m_rows.SetItemText(info->item.iItem, info->item.iSubItem, info->item.pszText);
    }
    *pResult = 0;
}

void ListPage::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KT_LIST, m_rows);
}

BEGIN_MESSAGE_MAP(PlainPage, LoggingPage)
    ON_BN_CLICKED(IDC_KT_PAGE_BUTTON, OnRefresh)
END_MESSAGE_MAP()

void PlainPage::OnRefresh() {
    m_log.push_back("plain refresh");
}

void PlainPage::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_KT_PAGE_STATIC, m_type.GetString());
    if (failOnSave && pDX->m_bSaveAndValidate) {
        pDX->Fail();
    }
}

BEGIN_MESSAGE_MAP(TabbedSample, CKxUiTabMainDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_KT_TAB, OnSelChange)
END_MESSAGE_MAP()

TabbedSample::TabbedSample()
    : CKxUiTabMainDialog(IDD_KT_TABBED), m_form("form", log), m_list("list", log), m_plain("plain", log) {}

void TabbedSample::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabMainDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KT_TAB, m_tab);
    if (!m_tab.ExchangeData(pDX->m_bSaveAndValidate)) {
        pDX->Fail();
    }
}

BOOL TabbedSample::OnInitDialog() {
    SetDialogName(L"Tabbed");
    SetContextHelpPrefix(L"KT");
    CZoUiBaseDialog::OnInitDialog();
    m_plain.m_type.LoadString(IDS_KT_FILE_TYPE);
    m_tab.AddTab(0, IDS_KT_TAB_FORM, IDD_KT_PAGE_FORM, &m_form);
    m_tab.AddTab(1, IDS_KT_TAB_LIST, IDD_KT_PAGE_LIST, &m_list);
    m_tab.AddTab(2, IDS_KT_TAB_PLAIN, IDD_KT_PAGE_PLAIN, &m_plain);
    // m_rows has a window once ListPage::DoDataExchange has bound it, so the work on the list
    // follows AddTab.
    m_list.m_rows.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    MoveControlXY(IDOK, 100, 100);
    MoveControlXY(IDCANCEL, 100, 100);
    MoveControlXY(ID_HELP, 100, 100);
    StretchControlXY(IDC_KT_TAB, 100, 100);
    m_form.StretchControlX(IDC_KT_PAGE_EDIT, 100);
    m_form.StretchControlXY(IDC_KT_PAGE_NOTES, 100, 100);
    m_list.StretchControlXY(IDC_KT_LIST, 100, 100);
    // The columns share the list's width as laid out, whatever the display scale made of it.
    RECT listArea{};
    m_list.m_rows.GetClientRect(&listArea);
    m_list.m_rows.InsertColumn(0, L"Name", LVCFMT_LEFT, listArea.right * 2 / 5);
    // The rest of the width, not three fifths, so rounding loses no pixel: a width of 301 gives
    // 120 and 181.
    m_list.m_rows.InsertColumn(1, L"Value", LVCFMT_LEFT, listArea.right - listArea.right * 2 / 5, 1);
    const wchar_t* rows[][2] = {{L"Client", L"Harbour Works"}, {L"Project", L"Pier 4"}, {L"Checked by", L"M. Ortega"}};
    for (int row = 0; row < 3; ++row) {
        m_list.m_rows.InsertItem(row, rows[row][0]);
        m_list.m_rows.SetItemText(row, 1, rows[row][1]);
    }
    // FALSE tells the dialog manager not to set the focus itself.
    return FALSE;
}

void TabbedSample::OnSelChange(NMHDR*, LRESULT*) {
    log.push_back("selchange");
}

}  // namespace kxtest
