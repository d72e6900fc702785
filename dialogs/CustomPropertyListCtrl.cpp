#include "dialogs/CustomPropertyListCtrl.h"

#include "framework/RedrawGuard.h"
#include "values/PropertiesSnapshot.h"
#include "values/PropertyLines.h"

namespace vorlik {
namespace {

LPARAM DataOf(int entry) {
    return static_cast<LPARAM>(entry) + 1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCustomPropertyListCtrl, CKxUiEditListCtrl)
    ON_PREVIEW_MESSAGE(WM_VSCROLL, OnCellsMove)
    ON_PREVIEW_MESSAGE(WM_HSCROLL, OnCellsMove)
    ON_PREVIEW_MESSAGE(WM_MOUSEWHEEL, OnCellsMove)
    ON_PREVIEW_MESSAGE(WM_SIZE, OnResized)
    ON_PREVIEW_MESSAGE(WM_KEYDOWN, OnKeyPressed)
    ON_PREVIEW_MESSAGE_EX(WM_KEYUP, OnKeyReleased)
    ON_PREVIEW_MESSAGE(WM_CONTEXTMENU, OnContextMenu)
    ON_PREVIEW_MESSAGE(WM_DESTROY, OnGoing)
END_MESSAGE_MAP()

CCustomPropertyListCtrl::CCustomPropertyListCtrl() = default;

CCustomPropertyListCtrl::~CCustomPropertyListCtrl() = default;

void CCustomPropertyListCtrl::AddEntries(const KxDbDatabaseSummaryInfo& info) {
    RowBatch rows(*this);
    int entry = 0;
    ForEachCustomRow(info, [&](const wchar_t* name, const wchar_t* value) {
        rows.Add({name, value}, DataOf(entry++));
    });
}

void CCustomPropertyListCtrl::AddProperty(const std::wstring& name, const std::wstring& value) {
    RowBatch rows(*this);
    rows.Add({name.c_str(), value.c_str()}, DataOf(kNoEntry));
}

std::wstring CCustomPropertyListCtrl::SelectedRowsText() const {
    std::wstring text;
    for (int row = GetNextItem(-1, LVNI_SELECTED); row != -1; row = GetNextItem(row, LVNI_SELECTED)) {
        AppendPropertyField(text, GetCellText(row, 0));
        text += L'\t';
        AppendPropertyField(text, GetCellText(row, 1));
        text += L"\r\n";
    }
    return text;
}

void CCustomPropertyListCtrl::TakePaste(const PastePlan& plan) {
    const CRedrawGuard noRedraw(*this);
    for (const PastedValue& pasted : plan.newValues) {
        SetCellText(pasted.row, 1, pasted.value);
    }
    if (plan.appended.empty()) {
        return;
    }
    {
        RowBatch rows(*this);
        for (const auto& [name, value] : plan.appended) {
            rows.Add({name.c_str(), value.c_str()}, DataOf(kNoEntry));
        }
    }
    // The last new row comes into view while the list is not drawn: drawn once, where it ends.
    EnsureVisible(GetRowCount() - 1, FALSE);
}

void CCustomPropertyListCtrl::SelectAllRows() {
    SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
}

void CCustomPropertyListCtrl::GiveGrowthToValueColumn(int narrowest) {
    m_valueColumn.Start(*this, 1, narrowest);
}

int CCustomPropertyListCtrl::count() const {
    return GetRowCount();
}

int CCustomPropertyListCtrl::readName(int row, std::wstring& name) const {
    name = GetCellText(row, 0);
    return static_cast<int>(GetRowData(row)) - 1;
}

void CCustomPropertyListCtrl::readValue(int row, std::wstring& value) const {
    value = GetCellText(row, 1);
}

void CCustomPropertyListCtrl::setEntryOf(int row, int entry) {
    SetRowData(row, DataOf(entry));
}

BOOL CCustomPropertyListCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The pointer's moves and clicks, before the list's own handling of them.
    if (message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK) {
        m_tip.Relay(message, wParam, lParam);
    }
    return CKxUiEditListCtrl::OnWndMsg(message, wParam, lParam, pResult);
}

void CCustomPropertyListCtrl::OnCellsMove(WPARAM, LPARAM) {
    m_tip.Hide();
}

void CCustomPropertyListCtrl::OnResized(WPARAM, LPARAM) {
    m_valueColumn.Follow(*this);
}

// The Applications key asks for the context menu where the system turns it into one (as it
// does Shift+F10, into WM_CONTEXTMENU); where it does not, the list asks as the key comes up,
// and takes the key, so that a system that would ask after it does not ask twice.
void CCustomPropertyListCtrl::OnKeyPressed(WPARAM wParam, LPARAM) {
    if (wParam == VK_APPS) {
        m_menuKeyPending = true;
    }
}

bool CCustomPropertyListCtrl::OnKeyReleased(WPARAM wParam, LPARAM, LRESULT*) {
    if (wParam != VK_APPS || !m_menuKeyPending) {
        return false;
    }
    m_menuKeyPending = false;
    SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(-1, -1));
    return true;
}

void CCustomPropertyListCtrl::OnContextMenu(WPARAM, LPARAM) {
    m_menuKeyPending = false;
}

void CCustomPropertyListCtrl::OnGoing(WPARAM, LPARAM) {
    m_tip.Destroy();
}

}  // namespace vorlik
