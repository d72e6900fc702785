/*
 * Gives CZoUiDialog a derived class with its own runtime type; the empty map leaves message
 * handling to the base.
 */
#include "host/KxUiDialog.h"

IMPLEMENT_DYNAMIC(CKxUiDialog, CZoUiDialog)

BEGIN_MESSAGE_MAP(CKxUiDialog, CZoUiDialog)
END_MESSAGE_MAP()

CKxUiDialog::CKxUiDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hResource)
    : CZoUiDialog(nIDTemplate, pParent, hResource) {}

CKxUiDialog::~CKxUiDialog() = default;
