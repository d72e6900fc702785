#pragma once
#include "host/ZoUiTabChildDialog.h"

// The host's tab page: derive from it and add it with CKxUiTab::AddTab.
class KXUI_API CKxUiTabChildDialog : public CZoUiTabChildDialog {
    DECLARE_DYNAMIC(CKxUiTabChildDialog)
    DECLARE_MESSAGE_MAP()
public:
    explicit CKxUiTabChildDialog(CWnd* pParent = nullptr, HINSTANCE hResource = nullptr);
    ~CKxUiTabChildDialog() override;
};
