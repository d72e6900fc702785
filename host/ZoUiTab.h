#pragma once
#include <vector>

#include "framework/TabCtrl.h"
#include "host/KxUiExport.h"

class CZoUiTabChildDialog;

// A tab control that holds one page (a child dialog) per tab. The pages are children of
// the dialog that holds the control, siblings of the control placed over its display area
// and right after it in the tab order, so the Tab key goes from the tabs into the shown
// page and on to the controls after the tab control. The page of the selected tab is shown
// and every other page hidden, so pages get WM_SHOWWINDOW as they come and go; the pages
// follow the control wherever it moves or grows. The user selects a page with the mouse,
// the arrow keys on the focused tabs, or Ctrl+Tab and Ctrl+Page Down (next), Ctrl+Shift+Tab
// and Ctrl+Page Up (previous) anywhere in the dialog.
class KXUI_API CZoUiTab : public CTabCtrl {
    DECLARE_DYNAMIC(CZoUiTab)
    DECLARE_MESSAGE_MAP()
public:
    CZoUiTab();
    ~CZoUiTab() override;

    // Inserts a tab captioned with string nCaptionId before tab `index` (at the end when
    // index is past it) and creates the page at once from template nTemplateId, as a child
    // of the control's parent over the control's display area; the page's creation loads
    // its data (its first data exchange). The first page added is shown. FALSE when the
    // page cannot be created; then no tab is added.
    BOOL AddTab(int index, UINT nCaptionId, UINT nTemplateId, CZoUiTabChildDialog* pPage);

    // Selects tab `index` and shows its page. FALSE, with nothing changed, when there is
    // no such tab.
    BOOL SetActiveTab(int index);
    // The selected tab, -1 when there is none.
    int GetActiveTab() const;

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CZoUiTabChildDialog* GetPage(int index) const;

    // Exchanges the data of every page in the direction given. FALSE when one fails; when
    // saving, that page is selected so that the user sees the control that failed.
    BOOL ExchangeData(BOOL bSaveAndValidate);

    // The page-switching keys, for the dialogs around the control. TRUE when the message
    // was one of them.
    BOOL TranslateSwitchKey(const MSG* pMsg);

protected:
    // The ways the selection changes inside the control itself (a click, the arrow keys, a
    // message from anyone): the shown page follows.
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnSelectionMessage(WPARAM wParam, LPARAM lParam);
    // Moved, grown or both (anchoring does either): the pages follow.
    LRESULT OnWindowPosChanged(WPARAM wParam, LPARAM lParam);
    void OnPaintPreview(WPARAM wParam, LPARAM lParam);

private:
    void ShowPage(int index);
    void LayoutPages();
    void LeaveShownPageUnpainted();
    // Selects a page as a user would: the parent may refuse (TCN_SELCHANGING) and hears
    // of the change (TCN_SELCHANGE).
    void SelectByUser(int index);

    std::vector<CZoUiTabChildDialog*> m_pages;  // not owned; in tab order
    int m_shown = -1;
};
