#include "host/ZoUiTabChildDialog.h"

#include "host/ZoUiTab.h"

IMPLEMENT_DYNAMIC(CZoUiTabChildDialog, CZoUiDialog)

BEGIN_MESSAGE_MAP(CZoUiTabChildDialog, CZoUiDialog)
    ON_MESSAGE(WM_NEXTDLGCTL, OnNextDlgCtl)
END_MESSAGE_MAP()

CZoUiTabChildDialog::CZoUiTabChildDialog(CWnd* pParent, HINSTANCE hResource) : CZoUiDialog(0, pParent, hResource) {}

CZoUiTabChildDialog::~CZoUiTabChildDialog() = default;

BOOL CZoUiTabChildDialog::PreTranslateMessage(MSG* pMsg) {
    if (m_pTab && m_pTab->m_hWnd && m_pTab->TranslateSwitchKey(pMsg)) {
        return TRUE;
    }
    return CZoUiBaseDialog::PreTranslateMessage(pMsg);
}

void CZoUiTabChildDialog::OnOK() {
    ::SendMessageW(::GetAncestor(m_hWnd, GA_ROOT), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void CZoUiTabChildDialog::OnCancel() {
    ::SendMessageW(::GetAncestor(m_hWnd, GA_ROOT), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

LRESULT CZoUiTabChildDialog::OnNextDlgCtl(WPARAM wParam, LPARAM lParam) {
    const HWND dialog = ::GetAncestor(m_hWnd, GA_ROOT);
    if (dialog == m_hWnd) {
        return Default();
    }
    return ::SendMessageW(dialog, WM_NEXTDLGCTL, wParam, lParam);
}
