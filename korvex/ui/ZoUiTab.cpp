#include "host/ZoUiTab.h"

#include <uxtheme.h>

#include "framework/StringResource.h"
#include "host/ZoUiTabChildDialog.h"
#include "korvex/ui/ChildPlace.h"
#include "korvex/ui/KeyState.h"

IMPLEMENT_DYNAMIC(CZoUiTab, CTabCtrl)

BEGIN_MESSAGE_MAP(CZoUiTab, CTabCtrl)
    ON_PREVIEW_MESSAGE(WM_PAINT, OnPaintPreview)
    ON_MESSAGE(WM_WINDOWPOSCHANGED, OnWindowPosChanged)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_MESSAGE(TCM_SETCURSEL, OnSelectionMessage)
    ON_MESSAGE(TCM_SETCURFOCUS, OnSelectionMessage)
END_MESSAGE_MAP()

CZoUiTab::CZoUiTab() = default;

CZoUiTab::~CZoUiTab() = default;

BOOL CZoUiTab::AddTab(int index, UINT nCaptionId, UINT nTemplateId, CZoUiTabChildDialog* pPage) {
    if (!m_hWnd || !pPage || pPage->m_hWnd) {
        return FALSE;
    }
    CWnd* holder = GetParent();
    if (!holder) {
        return FALSE;
    }
    // The pages lie over the control as its siblings; the control must not paint over them
    // (over those above it in the z-order clipping does it, over the pages WM_PAINT below).
    ModifyStyle(0, WS_CLIPSIBLINGS);

    const int count = GetItemCount();
    const int at = InsertItem(index < 0 || index > count ? count : index, AfxLoadString(nCaptionId));
    if (at < 0) {
        return FALSE;
    }
    if (!pPage->Create(nTemplateId, holder)) {
        DeleteItem(at);
        return FALSE;
    }
    pPage->m_pTab = this;
    // Right after the control in the tab order (after the pages before it), so Tab goes from
    // the tabs into the shown page and from there on to the controls after the tab control.
    const HWND before = at > 0 ? m_pages[static_cast<size_t>(at - 1)]->m_hWnd : m_hWnd;
    ::SetWindowPos(pPage->m_hWnd, before, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_pages.insert(m_pages.begin() + at, pPage);
    if (m_shown >= at) {
        ++m_shown;
    }
    // Page backgrounds match the tab's body where a visual style draws one.
    EnableThemeDialogTexture(pPage->m_hWnd, ETDT_ENABLETAB);
    pPage->ShowWindow(SW_HIDE);
    LayoutPages();
    if (m_shown < 0) {
        SetCurSel(at);
        ShowPage(at);
    } else {
        // Inserting a tab can move the selection to another index; the shown page stays.
        SetCurSel(m_shown);
    }
    return TRUE;
}

BOOL CZoUiTab::SetActiveTab(int index) {
    if (index < 0 || index >= GetPageCount()) {
        return FALSE;
    }
    SetCurSel(index);
    ShowPage(index);
    return TRUE;
}

int CZoUiTab::GetActiveTab() const {
    return m_hWnd ? GetCurSel() : -1;
}

CZoUiTabChildDialog* CZoUiTab::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

BOOL CZoUiTab::ExchangeData(BOOL bSaveAndValidate) {
    for (int i = 0; i < GetPageCount(); ++i) {
        CZoUiTabChildDialog* page = m_pages[static_cast<size_t>(i)];
        if (!page->m_hWnd) {
            continue;
        }
        if (!page->UpdateData(bSaveAndValidate)) {
            if (bSaveAndValidate) {
                // The failed control has the focus (UpdateData put it there); its page is
                // brought forward, and the focus kept, so the user sees what to correct.
                const HWND failed = ::GetFocus();
                SetActiveTab(i);
                if (failed && ::IsChild(page->m_hWnd, failed)) {
                    ::SetFocus(failed);
                }
            }
            return FALSE;
        }
    }
    return TRUE;
}

void CZoUiTab::ShowPage(int index) {
    if (index == m_shown || index < 0 || index >= GetPageCount()) {
        return;
    }
    // The page going is hidden first, so both never show at once.
    if (CZoUiTabChildDialog* old = GetPage(m_shown); old && old->m_hWnd) {
        old->ShowWindow(SW_HIDE);
    }
    m_shown = index;
    CZoUiTabChildDialog* page = m_pages[static_cast<size_t>(index)];
    if (page->m_hWnd) {
        page->ShowWindow(SW_SHOW);
    }
}

void CZoUiTab::LayoutPages() {
    RECT area{};
    GetClientRect(&area);
    AdjustRect(FALSE, &area);
    // The display area in the coordinates of the pages' parent, the control's own parent.
    ::MapWindowPoints(m_hWnd, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&area), 2);
    // Only the pages not yet in the area move: a tab added lays out every page, since the
    // area shrinks when the tabs take another row, and a move to where a page is still costs
    // it a round of messages and a layout of its controls.
    for (CZoUiTabChildDialog* page : m_pages) {
        if (!page->m_hWnd) {
            continue;
        }
        const RECT now = ChildPlace(page->m_hWnd);
        if (!EqualRect(&now, &area)) {
            page->MoveWindow(area, TRUE);
        }
    }
}

void CZoUiTab::SelectByUser(int index) {
    if (index == GetCurSel()) {
        return;
    }
    const HWND parent = ::GetParent(m_hWnd);
    NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), static_cast<UINT>(TCN_SELCHANGING)};
    if (::SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header))) {
        return;
    }
    SetActiveTab(index);
    header.code = static_cast<UINT>(TCN_SELCHANGE);
    ::SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

BOOL CZoUiTab::TranslateSwitchKey(const MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN || !KeyDown(VK_CONTROL) || KeyDown(VK_MENU)) {
        return FALSE;
    }
    int step = 0;
    if (pMsg->wParam == VK_TAB) {
        step = KeyDown(VK_SHIFT) ? -1 : 1;
    } else if (pMsg->wParam == VK_NEXT) {
        step = 1;
    } else if (pMsg->wParam == VK_PRIOR) {
        step = -1;
    }
    if (step == 0) {
        return FALSE;
    }
    const int count = GetPageCount();
    if (count > 0) {
        SelectByUser(((GetCurSel() < 0 ? 0 : GetCurSel()) + step + count) % count);
    }
    return TRUE;
}

void CZoUiTab::LeaveShownPageUnpainted() {
    const CZoUiTabChildDialog* page = GetPage(m_shown);
    if (!page || !page->m_hWnd || !page->IsWindowVisible()) {
        return;
    }
    RECT r{};
    ::GetWindowRect(page->m_hWnd, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    ::ValidateRect(m_hWnd, &r);
}

void CZoUiTab::OnPaintPreview(WPARAM wParam, LPARAM) {
    // The shown page follows the control in the z-order (for the tab order), and clipping
    // keeps out only the siblings above a window: the control would paint its body over
    // the page whenever it alone repaints (focus, a new selection). The page's share of
    // the control's update region is the page's own, so the control's painting leaves it.
    if (!wParam) {
        LeaveShownPageUnpainted();
    }
}

LRESULT CZoUiTab::OnWindowPosChanged(WPARAM, LPARAM lParam) {
    const LRESULT result = Default();
    if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
        LayoutPages();
    }
    return result;
}

void CZoUiTab::OnLButtonDown(UINT, POINT) {
    Default();
    ShowPage(GetCurSel());
}

void CZoUiTab::OnKeyDown(UINT, UINT, UINT) {
    Default();
    ShowPage(GetCurSel());
}

LRESULT CZoUiTab::OnSelectionMessage(WPARAM, LPARAM) {
    const LRESULT result = Default();
    ShowPage(GetCurSel());
    return result;
}
