#include "dialogs/PropDlg.h"

#include <utility>

#include "framework/DataExchange.h"
#include "resources/resource.h"
#include "values/PropertiesApply.h"
#include "values/PropertiesSnapshot.h"

namespace vorlik {
namespace {

constexpr wchar_t kDialogName[] = L"PropertiesDialog";
constexpr wchar_t kHelpPrefix[] = L"PROP";
constexpr wchar_t kActiveTab[] = L"ActiveTab";

}  // namespace

// OnDialogHelp, OnCancel and OnSize are not declared in this class; their entries bind the
// inherited handlers.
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
    // The pages take part in the dialog's own exchange. A failure on one of them is passed on to
    // pDX, so that the dialog's exchange fails as a whole.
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
    GeneralValues general = TakeGeneralValues(*m_pFileFacts);
    SetWindowText(general.caption);
    m_generalTab.SetValues(std::move(general));
    m_statsTab.SetValues(TakeStatisticsValues(*m_pSummaryInfo));
    m_generalTab.SetDialogName(kDialogName);
    m_summaryTab.SetDialogName(kDialogName);
    m_statsTab.SetDialogName(kDialogName);
    m_customTab.SetDialogName(kDialogName);
    m_tab.AddTab(0, IDS_TAB_GENERAL, IDD_GENERAL_TAB, &m_generalTab);
    m_tab.AddTab(1, IDS_TAB_SUMMARY, IDD_SUMMARY_TAB, &m_summaryTab);
    m_tab.AddTab(2, IDS_TAB_STATISTICS, IDD_STATISTICS_TAB, &m_statsTab);
    m_tab.AddTab(3, IDS_TAB_CUSTOM, IDD_CUSTOM_TAB, &m_customTab);
    m_summaryTab.ShowTexts(TakeSummaryTexts(*m_pSummaryInfo));
    m_customTab.ShowProperties(*m_pSummaryInfo);

    DWORD activeTab = 0;
    GetDialogData(kActiveTab, activeTab);
    m_tab.SetActiveTab(static_cast<int>(activeTab));
    DeclareAnchoring();
    // The list has the dialog's size now, so its remembered widths stand as they were left.
    m_customTab.GiveGrowthToValueColumn();
    // The framework leaves the focus where it is.
    return FALSE;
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
    // The hyperlink box has two declarations, one for its width and one for its vertical position.
    // It moves down together with its label, making room for the comments box above, which
    // stretches both ways.
    m_summaryTab.MoveControlXY(IDC_SUMMARY_HYPERLINK_BASE, 0, 100);
    m_summaryTab.MoveControlXY(IDC_SUMMARY_HYPERLINK_LABEL, 0, 100);
    m_customTab.StretchControlXY(IDC_CUSTOM_LIST, 100, 100);
    m_customTab.MoveControlX(IDC_CUSTOM_ADD, 100);
    m_customTab.MoveControlX(IDC_CUSTOM_DELETE, 100);
}

void PropDlg::OnOK() {
    const SummaryTexts texts = m_summaryTab.CollectTexts();
    m_customTab.CollectProperties([&](CustomRows& rows) { ApplyProperties(*m_pSummaryInfo, texts, rows); });
    SetDialogData(kActiveTab, static_cast<DWORD>(m_tab.GetActiveTab()));
    CKxUiTabMainDialog::OnOK();
}

void PropDlg::OnDestroy() {
    m_customTab.RememberColumnWidths();
    CWnd::OnDestroy();
}

}  // namespace vorlik
