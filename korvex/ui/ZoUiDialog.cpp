/*
 * Passes its constructor arguments on to CZoUiBaseDialog and answers WM_SHOWWINDOW with nothing
 * more than the default handling.
 */
#include "host/ZoUiDialog.h"

IMPLEMENT_DYNAMIC(CZoUiDialog, CZoUiBaseDialog)

BEGIN_MESSAGE_MAP(CZoUiDialog, CZoUiBaseDialog)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CZoUiDialog::CZoUiDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hResource)
    : CZoUiBaseDialog(nIDTemplate, pParent, hResource) {}

CZoUiDialog::~CZoUiDialog() = default;

void CZoUiDialog::OnShowWindow(BOOL, UINT) {
    Default();
}
