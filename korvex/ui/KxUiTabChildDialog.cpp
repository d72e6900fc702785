/*
 * Adds only a runtime class to CZoUiTabChildDialog; parent and resource module go straight to the
 * base constructor.
 */
#include "host/KxUiTabChildDialog.h"

IMPLEMENT_DYNAMIC(CKxUiTabChildDialog, CZoUiTabChildDialog)

BEGIN_MESSAGE_MAP(CKxUiTabChildDialog, CZoUiTabChildDialog)
END_MESSAGE_MAP()

CKxUiTabChildDialog::CKxUiTabChildDialog(CWnd* pParent, HINSTANCE hResource)
    : CZoUiTabChildDialog(pParent, hResource) {}

CKxUiTabChildDialog::~CKxUiTabChildDialog() = default;
