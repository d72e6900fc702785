#pragma once
#include "host/ZoUiDialog.h"

// A dialog whose body is a tab control with pages (CZoUiTab).
class KXUI_API CZoUiTabMainDialog : public CZoUiDialog {
    DECLARE_DYNAMIC(CZoUiTabMainDialog)
    DECLARE_MESSAGE_MAP()
public:
    CZoUiTabMainDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hResource);
    ~CZoUiTabMainDialog() override;

    // The page keys of CZoUiTabChildDialog also work while the focus is outside the pages
    // (on the tab control or a button); then the dialog-level keys.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The dialog manager sends the command of a default button pressed with Enter to this
    // dialog, whose loop it serves, even when the button is on a page: such a command goes
    // on to the page that holds the button.
    bool OnPageCommand(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};
