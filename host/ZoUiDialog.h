#pragma once
#include "host/ZoUiBaseDialog.h"

// The common base of the host's plain dialogs and tab pages.
class KXUI_API CZoUiDialog : public CZoUiBaseDialog {
    DECLARE_DYNAMIC(CZoUiDialog)
    DECLARE_MESSAGE_MAP()
public:
    CZoUiDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hResource);
    ~CZoUiDialog() override;

    // The base handling of showing and hiding; a page's own handler calls it first.
    void OnShowWindow(BOOL bShow, UINT nStatus);
};
