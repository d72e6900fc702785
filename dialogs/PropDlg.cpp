#include "dialogs/PropDlg.h"

#include <string>

#include "framework/DataExchange.h"
#include "framework/RedrawGuard.h"
#include "framework/StringResource.h"
#include "resources/resource.h"
#include "values/ColumnWidth.h"
#include "values/PropertiesApply.h"
#include "values/PropertiesSnapshot.h"

namespace vorlik {
namespace {

constexpr wchar_t kDialogName[] = L"PropertiesDialog";
constexpr wchar_t kHelpPrefix[] = L"PROP";
constexpr wchar_t kActiveTab[] = L"ActiveTab";
constexpr wchar_t kNameWidth[] = L"CustomPropNameWidth";
constexpr wchar_t kValueWidth[] = L"CustomPropValueWidth";

constexpr UINT kTextLimit = 1024;
constexpr UINT kCommentsLimit = 4000;

// The typing limit holds the user back; a longer text placed here is still shown whole.
void Place(CEdit& edit, UINT limit, const std::wstring& text) {
    edit.SetLimitText(limit);
    edit.SetWindowText(text);
}

}  // namespace

BEGIN_MESSAGE_MAP(PropDlg, CKxUiTabMainDialog)
    ON_COMMAND(ID_HELP, OnDialogHelp)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_COMMAND(IDOK, OnOK)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

PropDlg::PropDlg() : CKxUiTabMainDialog(IDD_PROPERTIES, nullptr, nullptr) {}

PropDlg::~PropDlg() = default;

void PropDlg::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabMainDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROPERTIES_TAB, m_tab);
    if (!m_tab.ExchangeData(pDX->m_bSaveAndValidate)) {
        pDX->Fail();
    }
}

BOOL PropDlg::OnInitDialog() {
    SetDialogName(kDialogName);
    SetContextHelpPrefix(kHelpPrefix);
    CZoUiBaseDialog::OnInitDialog();

    // The General and Statistics values are in place before their pages exist, which show
    // them through their first data exchange.
    ShowGeneralValues();
    ShowStatisticsValues();
    m_generalTab.SetDialogName(kDialogName);
    m_summaryTab.SetDialogName(kDialogName);
    m_statsTab.SetDialogName(kDialogName);
    m_customTab.SetDialogName(kDialogName);
    m_tab.AddTab(0, IDS_TAB_GENERAL, IDD_GENERAL_TAB, &m_generalTab);
    m_tab.AddTab(1, IDS_TAB_SUMMARY, IDD_SUMMARY_TAB, &m_summaryTab);
    m_tab.AddTab(2, IDS_TAB_STATISTICS, IDD_STATISTICS_TAB, &m_statsTab);
    m_tab.AddTab(3, IDS_TAB_CUSTOM, IDD_CUSTOM_TAB, &m_customTab);
    ShowSummaryTexts();
    ShowCustomProperties();

    DWORD activeTab = 0;
    GetDialogData(kActiveTab, activeTab);
    m_tab.SetActiveTab(static_cast<int>(activeTab));
    DeclareAnchoring();
    // The framework leaves the focus where it is.
    return FALSE;
}

void PropDlg::ShowGeneralValues() {
    const GeneralValues values = TakeGeneralValues(*m_pFileFacts);
    SetWindowText(values.caption);
    m_generalTab.m_fileName = values.fileName;
    if (values.found) {
        m_generalTab.m_fileType.LoadString(IDS_FILE_TYPE);
    } else {
        m_generalTab.m_fileType.GetString().clear();
    }
    m_generalTab.m_location = values.location;
    m_generalTab.m_size = values.size;
    m_generalTab.m_msDosName = values.msDosName;
    m_generalTab.m_created = values.created;
    m_generalTab.m_modified = values.modified;
    m_generalTab.m_accessed = values.accessed;
    m_generalTab.m_archive = values.archive;
    m_generalTab.m_hidden = values.hidden;
    m_generalTab.m_readOnly = values.readOnly;
    m_generalTab.m_system = values.system;
}

void PropDlg::ShowStatisticsValues() {
    const StatisticsValues values = TakeStatisticsValues(*m_pSummaryInfo);
    m_statsTab.m_created = values.created;
    m_statsTab.m_lastSavedBy = values.lastSavedBy;
    m_statsTab.m_modified = values.modified;
    m_statsTab.m_revisionNumber = values.revisionNumber;
    m_statsTab.m_editingTime = values.editingTime;
    m_statsTab.m_notice = values.notice;
}

void PropDlg::ShowSummaryTexts() {
    const SummaryTexts texts = TakeSummaryTexts(*m_pSummaryInfo);
    Place(m_summaryTab.m_titleEdit, kTextLimit, texts.title);
    Place(m_summaryTab.m_subjectEdit, kTextLimit, texts.subject);
    Place(m_summaryTab.m_authorEdit, kTextLimit, texts.author);
    Place(m_summaryTab.m_keywordsEdit, kTextLimit, texts.keywords);
    Place(m_summaryTab.m_commentsEdit, kCommentsLimit, texts.comments);
    Place(m_summaryTab.m_hyperlinkBaseEdit, kTextLimit, texts.hyperlinkBase);
}

void PropDlg::ShowCustomProperties() {
    CCustomPropertyListCtrl& list = m_customTab.m_propertyList;
    const std::wstring nameHeader = AfxLoadString(IDS_COLUMN_NAME);
    const std::wstring valueHeader = AfxLoadString(IDS_COLUMN_VALUE);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    RECT client{};
    list.GetClientRect(&client);
    const int width = static_cast<int>((client.right - client.left) * 0.5);
    list.InsertColumn(0, nameHeader, LVCFMT_LEFT, width, -1);
    list.InsertColumn(1, valueHeader, LVCFMT_LEFT, width, 1);

    // Both widths or neither: one alone would leave the columns out of proportion. However
    // narrow they were left, both columns open wide enough to be seen and grabbed.
    DWORD nameWidth = 0;
    DWORD valueWidth = 0;
    if (GetDialogData(kNameWidth, nameWidth) && GetDialogData(kValueWidth, valueWidth)) {
        const UINT dpi = ::GetDpiForWindow(list.m_hWnd);
        list.SetColumnWidth(0, ShownColumnWidth(nameWidth, NarrowestColumnWidth(list.GetStringWidth(nameHeader), dpi)));
        list.SetColumnWidth(1,
                            ShownColumnWidth(valueWidth, NarrowestColumnWidth(list.GetStringWidth(valueHeader), dpi)));
    }

    const CRedrawGuard noRedraw(list);
    const CListCtrl::DirectCells direct(list);
    int row = 0;
    ForEachCustomRow(*m_pSummaryInfo, [&](const wchar_t* name, const wchar_t* value) {
        // Row i stands for entry i.
        list.InsertProperty(row, name, value, row);
        ++row;
    });
}

void PropDlg::DeclareAnchoring() {
    MoveControlXY(IDOK, 100, 100);
    MoveControlXY(ID_HELP, 100, 100);
    MoveControlXY(IDCANCEL, 100, 100);
    StretchControlXY(IDC_PROPERTIES_TAB, 100, 100);
    m_summaryTab.StretchControlX(IDC_SUMMARY_TITLE, 100);
    m_summaryTab.StretchControlX(IDC_SUMMARY_SUBJECT, 100);
    m_summaryTab.StretchControlX(IDC_SUMMARY_AUTHOR, 100);
    m_summaryTab.StretchControlX(IDC_SUMMARY_KEYWORDS, 100);
    m_summaryTab.StretchControlXY(IDC_SUMMARY_COMMENTS, 100, 100);
    m_summaryTab.StretchControlX(IDC_SUMMARY_HYPERLINK_BASE, 100);
    m_summaryTab.MoveControlXY(IDC_SUMMARY_HYPERLINK_BASE, 0, 100);
    m_summaryTab.MoveControlXY(IDC_SUMMARY_HYPERLINK_LABEL, 0, 100);
    m_customTab.StretchControlXY(IDC_CUSTOM_LIST, 100, 100);
    m_customTab.MoveControlX(IDC_CUSTOM_ADD, 100);
    m_customTab.MoveControlX(IDC_CUSTOM_DELETE, 100);
}

void PropDlg::OnOK() {
    const SummaryTexts texts{
        m_summaryTab.m_titleEdit.GetWindowText(),    m_summaryTab.m_subjectEdit.GetWindowText(),
        m_summaryTab.m_authorEdit.GetWindowText(),   m_summaryTab.m_keywordsEdit.GetWindowText(),
        m_summaryTab.m_commentsEdit.GetWindowText(), m_summaryTab.m_hyperlinkBaseEdit.GetWindowText()};
    CCustomPropertyListCtrl& list = m_customTab.m_propertyList;
    const CListCtrl::DirectCells direct(list);
    ApplyProperties(*m_pSummaryInfo, texts, list);
    SetDialogData(kActiveTab, static_cast<DWORD>(m_tab.GetActiveTab()));
    CKxUiTabMainDialog::OnOK();
}

void PropDlg::OnDestroy() {
    // A list that was never made, or whose columns were not yet added when the opening broke
    // off, has no widths to remember: storing zeros would hide both columns at the next opening.
    const CCustomPropertyListCtrl& list = m_customTab.m_propertyList;
    if (list.GetSafeHwnd() && list.GetColumnCount() == 2) {
        SetDialogData(kNameWidth, static_cast<DWORD>(list.GetColumnWidth(0)));
        SetDialogData(kValueWidth, static_cast<DWORD>(list.GetColumnWidth(1)));
    }
    CWnd::OnDestroy();
}

}  // namespace vorlik
