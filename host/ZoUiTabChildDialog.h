#pragma once
#include "host/ZoUiDialog.h"

class CZoUiTab;

// A page of a tab control (see CZoUiTab::AddTab): a child dialog of the dialog that holds
// the tab control, placed over the control's display area, shown only while its tab is
// selected.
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

    // The tab control that holds the page; null until the page is added to one. The page
    // is the control's sibling, not its child, so it is told rather than found.
    CZoUiTab* GetTab() const { return m_pTab; }

protected:
    // Moving the focus is the dialog's, over all its pages and buttons: a multi-line edit
    // moves it on Tab through the page that holds it, which alone would go round its own
    // controls.
    LRESULT OnNextDlgCtl(WPARAM wParam, LPARAM lParam);

private:
    friend class CZoUiTab;
    CZoUiTab* m_pTab = nullptr;  // not owned; set by CZoUiTab::AddTab
};
