#include "host/ZoUiTabMainDialog.h"

#include "host/ZoUiTab.h"

namespace {

// The dialog's first tab control of ours among its direct children.
CZoUiTab* FirstTab(HWND dialog) {
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        CWnd* object = CWnd::FromHandlePermanent(child);
        if (object && object->IsKindOf(RUNTIME_CLASS(CZoUiTab))) {
            return static_cast<CZoUiTab*>(object);
        }
    }
    return nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CZoUiTabMainDialog, CZoUiDialog)

BEGIN_MESSAGE_MAP(CZoUiTabMainDialog, CZoUiDialog)
    ON_PREVIEW_MESSAGE_EX(WM_COMMAND, OnPageCommand)
END_MESSAGE_MAP()

CZoUiTabMainDialog::CZoUiTabMainDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hResource)
    : CZoUiDialog(nIDTemplate, pParent, hResource) {}

CZoUiTabMainDialog::~CZoUiTabMainDialog() = default;

BOOL CZoUiTabMainDialog::PreTranslateMessage(MSG* pMsg) {
    // Every message of the modal loop comes here; only a key press can switch pages, so the
    // children are searched for the tab control only then.
    if (pMsg->message == WM_KEYDOWN) {
        if (CZoUiTab* tab = FirstTab(m_hWnd); tab && tab->TranslateSwitchKey(pMsg)) {
            return TRUE;
        }
    }
    return CZoUiBaseDialog::PreTranslateMessage(pMsg);
}

bool CZoUiTabMainDialog::OnPageCommand(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (!lParam) {
        return false;
    }
    const auto control = reinterpret_cast<HWND>(lParam);
    const HWND holder = ::GetParent(control);
    if (holder == m_hWnd || !::IsChild(m_hWnd, control)) {
        return false;
    }
    *pResult = ::SendMessageW(holder, WM_COMMAND, wParam, lParam);
    return true;
}
