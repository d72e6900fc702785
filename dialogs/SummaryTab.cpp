#include "dialogs/SummaryTab.h"

#include "framework/DataExchange.h"
#include "resources/resource.h"

namespace vorlik {
namespace {

constexpr UINT kTextLimit = 1024;
constexpr UINT kCommentsLimit = 4000;

void Place(CEdit& edit, UINT limit, const std::wstring& text) {
    edit.SetLimitText(limit);
    edit.SetWindowText(text);
}

}  // namespace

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

void SummaryTab::ShowTexts(const SummaryTexts& texts) {
    Place(m_titleEdit, kTextLimit, texts.title);
    Place(m_subjectEdit, kTextLimit, texts.subject);
    Place(m_authorEdit, kTextLimit, texts.author);
    Place(m_keywordsEdit, kTextLimit, texts.keywords);
    Place(m_commentsEdit, kCommentsLimit, texts.comments);
    Place(m_hyperlinkBaseEdit, kTextLimit, texts.hyperlinkBase);
}

SummaryTexts SummaryTab::CollectTexts() const {
    return {m_titleEdit.GetWindowText(),    m_subjectEdit.GetWindowText(),  m_authorEdit.GetWindowText(),
            m_keywordsEdit.GetWindowText(), m_commentsEdit.GetWindowText(), m_hyperlinkBaseEdit.GetWindowText()};
}

}  // namespace vorlik
