/*
 * Ties the six edit controls to their members, through which PropDlg fills and reads them, and
 * reroutes the Enter key.
 */
#include "dialogs/SummaryTab.h"

#include "framework/DataExchange.h"
#include "resources/resource.h"

namespace vorlik {

BEGIN_MESSAGE_MAP(SummaryTab, CKxUiTabChildDialog)
END_MESSAGE_MAP()

SummaryTab::SummaryTab() : CKxUiTabChildDialog(nullptr, nullptr) {}

SummaryTab::~SummaryTab() = default;

void SummaryTab::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabChildDialog::DoDataExchange(pDX);
    // The first exchange attaches the window; later ones find it attached and change nothing, so
    // typed text survives them.
    DDX_Control(pDX, IDC_SUMMARY_TITLE, m_titleEdit);
    DDX_Control(pDX, IDC_SUMMARY_SUBJECT, m_subjectEdit);
    DDX_Control(pDX, IDC_SUMMARY_KEYWORDS, m_keywordsEdit);
    DDX_Control(pDX, IDC_SUMMARY_COMMENTS, m_commentsEdit);
    DDX_Control(pDX, IDC_SUMMARY_AUTHOR, m_authorEdit);
    DDX_Control(pDX, IDC_SUMMARY_HYPERLINK_BASE, m_hyperlinkBaseEdit);
}

BOOL SummaryTab::PreTranslateMessage(MSG* pMsg) {
    // Only the key press of Enter is rerouted, whichever control has the focus; its WM_KEYUP takes
    // the normal path.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        return CZoUiBaseDialog::PreTranslateMessage(pMsg);
    }
    return CZoUiTabChildDialog::PreTranslateMessage(pMsg);
}

}  // namespace vorlik
