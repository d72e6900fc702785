/*
 * Adds only a runtime class to CZoUiTabMainDialog; template, parent and resource module go
 * straight to the base constructor.
 */
#include "host/KxUiTabMainDialog.h"

IMPLEMENT_DYNAMIC(CKxUiTabMainDialog, CZoUiTabMainDialog)

BEGIN_MESSAGE_MAP(CKxUiTabMainDialog, CZoUiTabMainDialog)
END_MESSAGE_MAP()

CKxUiTabMainDialog::CKxUiTabMainDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hResource)
    : CZoUiTabMainDialog(nIDTemplate, pParent, hResource) {}

CKxUiTabMainDialog::~CKxUiTabMainDialog() = default;
