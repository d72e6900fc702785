#include "framework/DataExchange.h"

#include "framework/Wnd.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    m_idLastControl = nIDC;
    HWND control = (m_pDlgWnd && m_pDlgWnd->m_hWnd) ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : nullptr;
    if (!control) {
        Fail();
    }
    return control;
}

void CDataExchange::Fail() {
    m_bFailed = true;
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::wstring& value) {
    if (pDX->Failed()) {
        return;
    }
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!control) {
        return;
    }
    CWnd* wnd = CWnd::FromHandle(control);
    if (pDX->m_bSaveAndValidate) {
        value = wnd->GetWindowText();
    } else {
        wnd->SetWindowText(value);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->Failed()) {
        return;
    }
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!control) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
        return;
    }
    if (value != BST_UNCHECKED && value != BST_CHECKED && value != BST_INDETERMINATE) {
        pDX->Fail();
        return;
    }
    ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (pDX->Failed()) {
        return;
    }
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!control) {
        return;
    }
    if (rControl.m_hWnd == control) {
        return;
    }
    if (rControl.m_hWnd || !rControl.SubclassWindow(control)) {
        pDX->Fail();
    }
}
