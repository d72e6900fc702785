#pragma once
#include "host/ZoUiDialog.h"

// A page of a tab control (see CZoUiTab::AddTab): a child dialog inside the tab control's
// display area, shown only while its tab is selected.
class KXUI_API CZoUiTabChildDialog : public CZoUiDialog {
    DECLARE_DYNAMIC(CZoUiTabChildDialog)
    DECLARE_MESSAGE_MAP()
public:
    // The template is given when the page is added to its tab control.
    CZoUiTabChildDialog(CWnd* pParent, HINSTANCE hResource);
    ~CZoUiTabChildDialog() override;

    // Page-level keys: Ctrl+Tab and Ctrl+Page Down select the next page, Ctrl+Shift+Tab
    // and Ctrl+Page Up the previous one; then the dialog-level keys.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // A page never ends itself: OK and Cancel that reach it (Escape in a multi-line edit
    // sends Cancel to the page) go to the dialog that holds it.
    void OnOK() override;
    void OnCancel() override;

protected:
    // Moving the focus is the dialog's, over all its pages and buttons: a multi-line edit
    // moves it on Tab through the page that holds it, which alone would go round its own
    // controls.
    LRESULT OnNextDlgCtl(WPARAM wParam, LPARAM lParam);
};
