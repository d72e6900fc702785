/*
 * Gives CZoUiDialog a concrete subclass with its own run-time class and message map.
 */
#pragma once
#include "host/ZoUiDialog.h"

// The host's plain modal dialog.
class KXUI_API CKxUiDialog : public CZoUiDialog {
    DECLARE_DYNAMIC(CKxUiDialog)
    DECLARE_MESSAGE_MAP()
public:
    CKxUiDialog(UINT nIDTemplate, CWnd* pParent = nullptr, HINSTANCE hResource = nullptr);
    ~CKxUiDialog() override;
};
