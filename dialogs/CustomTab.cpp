#include "dialogs/CustomTab.h"

#include <optional>
#include <string>
#include <vector>

#include "dialogs/AddCustomProperty.h"
#include "dialogs/PropertyNames.h"
#include "framework/ClipboardText.h"
#include "framework/DataExchange.h"
#include "framework/RedrawGuard.h"
#include "framework/StringResource.h"
#include "resources/resource.h"
#include "values/ColumnWidth.h"
#include "values/CustomPropertyName.h"
#include "values/NameProblemReport.h"
#include "values/PastePlan.h"
#include "values/PasteReport.h"
#include "values/PropertyLines.h"

namespace vorlik {
namespace {

constexpr wchar_t kNameWidth[] = L"CustomPropNameWidth";
constexpr wchar_t kValueWidth[] = L"CustomPropValueWidth";

bool Held(int key) {
    return (::GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CustomTab, CKxUiTabChildDialog)
    ON_BN_CLICKED(IDC_CUSTOM_ADD, OnAdd)
    ON_BN_CLICKED(IDC_CUSTOM_DELETE, OnDelete)
    ON_NOTIFY(LVN_BEGINLABELEDITW, IDC_CUSTOM_LIST, OnBeginLabelEdit)
    ON_NOTIFY(LVN_ENDLABELEDITW, IDC_CUSTOM_LIST, OnEndLabelEdit)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_EDITLIST_BEGINEDIT, OnBeginCellEdit)
    ON_NOTIFY(NM_SETFOCUS, IDC_CUSTOM_LIST, OnListNotify)
    ON_NOTIFY(NM_CLICK, IDC_CUSTOM_LIST, OnListNotify)
    ON_NOTIFY(LVN_KEYDOWN, IDC_CUSTOM_LIST, OnListKeyDown)
    ON_NOTIFY(NM_RCLICK, IDC_CUSTOM_LIST, OnListNotify)
    ON_MESSAGE(WM_CONTEXTMENU, OnContextMenu)
END_MESSAGE_MAP()

CustomTab::CustomTab() : CKxUiTabChildDialog(nullptr, nullptr) {}

CustomTab::~CustomTab() = default;

void CustomTab::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CUSTOM_LIST, m_propertyList);
}

void CustomTab::ShowProperties(const KxDbDatabaseSummaryInfo& info) {
    const std::wstring nameHeader = AfxLoadString(IDS_COLUMN_NAME);
    const std::wstring valueHeader = AfxLoadString(IDS_COLUMN_VALUE);
    m_propertyList.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    RECT client{};
    m_propertyList.GetClientRect(&client);
    const int width = static_cast<int>((client.right - client.left) * 0.5);
    m_propertyList.InsertColumn(0, nameHeader, LVCFMT_LEFT, width, -1);
    m_propertyList.InsertColumn(1, valueHeader, LVCFMT_LEFT, width, 1);

    // Both widths or neither: one alone would leave the columns out of proportion. However
    // narrow they were left, both columns open wide enough to be seen and grabbed.
    DWORD nameWidth = 0;
    DWORD valueWidth = 0;
    if (GetDialogData(kNameWidth, nameWidth) && GetDialogData(kValueWidth, valueWidth)) {
        const UINT dpi = ::GetDpiForWindow(m_propertyList.m_hWnd);
        m_propertyList.SetColumnWidth(
            0, ShownColumnWidth(nameWidth, NarrowestColumnWidth(m_propertyList.GetStringWidth(nameHeader), dpi)));
        m_propertyList.SetColumnWidth(
            1, ShownColumnWidth(valueWidth, NarrowestColumnWidth(m_propertyList.GetStringWidth(valueHeader), dpi)));
    }

    m_propertyList.AddEntries(info);
}

void CustomTab::CollectProperties(const std::function<void(CustomRows&)>& apply) {
    apply(m_propertyList);
}

void CustomTab::RememberColumnWidths() {
    // A list that was never made, or whose columns were not yet added when the opening broke
    // off, has no widths to remember: storing zeros would hide both columns at the next opening.
    if (m_propertyList.GetSafeHwnd() && m_propertyList.GetColumnCount() == 2) {
        SetDialogData(kNameWidth, static_cast<DWORD>(m_propertyList.GetColumnWidth(0)));
        SetDialogData(kValueWidth, static_cast<DWORD>(m_propertyList.GetColumnWidth(1)));
    }
}

void CustomTab::GiveGrowthToValueColumn() {
    if (m_propertyList.GetSafeHwnd() && m_propertyList.GetColumnCount() == 2) {
        const UINT dpi = ::GetDpiForWindow(m_propertyList.m_hWnd);
        m_propertyList.GiveGrowthToValueColumn(
            NarrowestColumnWidth(m_propertyList.GetStringWidth(AfxLoadString(IDS_COLUMN_VALUE)), dpi));
    }
}

void CustomTab::DeselectAll() {
    if (!m_propertyList.GetSafeHwnd()) {
        return;
    }
    int row = m_propertyList.GetNextItem(-1, LVNI_SELECTED);
    if (row == -1) {
        return;  // nothing to clear, and no reason to draw the list again
    }
    const CRedrawGuard noRedraw(m_propertyList);
    // The rows before the one just cleared are known to be unselected, so each search goes on
    // from there: one pass over the list, however many rows are selected.
    for (; row != -1; row = m_propertyList.GetNextItem(row, LVNI_SELECTED)) {
        m_propertyList.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
}

void CustomTab::UpdateDeleteButton() {
    CWnd* button = GetDlgItem(IDC_CUSTOM_DELETE);
    if (!button) {
        return;
    }
    const bool anySelected = m_propertyList.GetSafeHwnd() && m_propertyList.GetSelectedCount() != 0;
    button->EnableWindow(!m_editInProgress && anySelected);
}

void CustomTab::OnAdd() {
    CAddCustomProperty dialog;
    dialog.m_pPropertyList = &m_propertyList;
    if (dialog.DoModal() == IDOK) {
        m_addedName = dialog.m_name;
        m_addedValue = dialog.m_value;
        m_propertyList.AddProperty(m_addedName, m_addedValue);
    }
    DeselectAll();
    UpdateDeleteButton();
}

void CustomTab::OnDelete() {
    if (m_propertyList.GetSafeHwnd()) {
        m_propertyList.DeleteSelectedRows();
    }
    CWnd* button = GetDlgItem(IDC_CUSTOM_DELETE);
    if (button) {
        button->SetFocus();
    }
    DeselectAll();
    UpdateDeleteButton();
    // A disabled button cannot keep the keyboard: the focus would be lost, and with it the
    // keyboard user's place. The rows that are left take it.
    if (button && !button->IsWindowEnabled() && m_propertyList.GetSafeHwnd()) {
        m_propertyList.SetFocus();
    }
}

void CustomTab::OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult) {
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(pHeader);
    *pResult = info && info->item.iSubItem == 0 ? 1 : 0;
}

void CustomTab::OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult) {
    m_editInProgress = false;
    // The page stores accepted text itself; the list never does.
    *pResult = 0;
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(pHeader);
    if (!info || !info->item.pszText) {
        return;
    }
    const std::wstring typed = info->item.pszText;
    const int row = info->item.iItem;
    const int column = info->item.iSubItem;
    // A name changed in place is only kept unique; it is taken as typed. Values are never
    // tested.
    if (column == 0) {
        const int match = FindDuplicateName(PropertyNames(m_propertyList), typed, row);
        if (match >= 0) {
            ReportNameProblem(CustomNameCheck::kNameDuplicate, m_propertyList.GetItemText(match, 0));
            return;
        }
    }
    m_propertyList.SetItemText(row, column, typed);
}

void CustomTab::OnShowWindow(BOOL bShow, UINT nStatus) {
    CZoUiDialog::OnShowWindow(bShow, nStatus);
    DeselectAll();
    UpdateDeleteButton();
}

LRESULT CustomTab::OnBeginCellEdit(WPARAM wParam, LPARAM lParam) {
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
    if (wParam != IDC_CUSTOM_LIST || !info) {
        return 0;
    }
    CWnd* button = GetDlgItem(IDC_CUSTOM_DELETE);
    switch (info->item.iSubItem) {
        case 1:
            m_editInProgress = true;
            if (button) {
                button->EnableWindow(FALSE);
            }
            return -1;
        case 0:
            m_editInProgress = true;
            if (button) {
                button->EnableWindow(TRUE);
            }
            return 0;
        default:
            return 0;
    }
}

void CustomTab::OnListNotify(NMHDR*, LRESULT* pResult) {
    UpdateDeleteButton();
    *pResult = 0;
}

void CustomTab::OnListKeyDown(NMHDR* pHeader, LRESULT* pResult) {
    OnListNotify(pHeader, pResult);
    const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(pHeader);
    const CWnd* button = GetDlgItem(IDC_CUSTOM_DELETE);
    if (key->wVKey == VK_DELETE && button && button->IsWindowEnabled()) {
        OnDelete();
        return;
    }
    Run(ShortcutCommand(key->wVKey, Held(VK_CONTROL), Held(VK_SHIFT), Held(VK_MENU)));
}

void CustomTab::CopyRows() {
    const std::wstring text = m_propertyList.SelectedRowsText();
    if (!text.empty()) {
        AfxSetClipboardText(m_propertyList.m_hWnd, text);
    }
}

void CustomTab::PasteRows() {
    const std::optional<std::wstring> text = AfxGetClipboardText(m_propertyList.m_hWnd);
    const std::vector<PropertyLine> lines = text ? ReadPropertyLines(*text) : std::vector<PropertyLine>{};
    if (lines.empty()) {
        return;
    }
    // The names are read where the list keeps them, which the plan leaves as they are.
    const PastePlan plan = PlanPaste(
        m_propertyList.GetRowCount(), [&](int row) { return std::wstring_view(m_propertyList.GetCellText(row, 0)); },
        lines);
    m_propertyList.TakePaste(plan);
    ReportRefusedLines(static_cast<int>(lines.size()), plan.taken, plan.refused);
}

LRESULT CustomTab::OnContextMenu(WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<HWND>(wParam) != m_propertyList.GetSafeHwnd()) {
        Default();
        return 0;
    }
    // Both coordinates -1: asked for from the keyboard, not at the pointer. Only the low 32
    // bits are the point: a system may send -1 in all 64.
    const POINT at = AFX_POINT_OF(lParam);
    const POINT point = at.x == -1 && at.y == -1 ? MenuPointForKeyboard() : at;
    Run(TrackCustomListMenu(m_hWnd, point, MenuState()));
    return 0;
}

void CustomTab::Run(CustomListCommand command) {
    switch (command) {
        case CustomListCommand::kNone:
            return;
        case CustomListCommand::kAdd:
            OnAdd();
            return;
        case CustomListCommand::kRename:
        case CustomListCommand::kEditValue:
            // The edit's own messages bring the page up to date.
            m_propertyList.EditCell(CommandRow(), command == CustomListCommand::kRename ? 0 : 1);
            return;
        case CustomListCommand::kDelete:
            OnDelete();
            return;
        case CustomListCommand::kCopy:
            CopyRows();
            break;
        case CustomListCommand::kPaste:
            PasteRows();
            break;
        case CustomListCommand::kSelectAll:
            m_propertyList.SelectAllRows();
            break;
    }
    UpdateDeleteButton();
}

CustomListMenuState CustomTab::MenuState() const {
    const int rows = m_propertyList.GetRowCount();
    const int selected = static_cast<int>(m_propertyList.GetSelectedCount());
    const bool oneRow = CommandRow() >= 0;
    return {.rename = oneRow,
            .editValue = oneRow,
            .remove = selected > 0,
            .copy = selected > 0,
            .paste = AfxClipboardHasText(),
            .selectAll = selected < rows};
}

POINT CustomTab::MenuPointForKeyboard() const {
    POINT point{0, 0};
    RECT row{};
    const int focused = m_propertyList.GetNextItem(-1, LVNI_FOCUSED);
    RECT client{};
    m_propertyList.GetClientRect(&client);
    if (focused >= 0 && m_propertyList.GetItemRect(focused, &row, LVIR_LABEL) && row.bottom > client.top &&
        row.bottom < client.bottom) {
        point = POINT{row.left, row.bottom};
    }
    m_propertyList.ClientToScreen(&point);
    return point;
}

int CustomTab::CommandRow() const {
    const int focused = m_propertyList.GetNextItem(-1, LVNI_FOCUSED);
    if (focused >= 0 && (m_propertyList.GetItemState(focused, LVIS_SELECTED) & LVIS_SELECTED)) {
        return focused;
    }
    return m_propertyList.GetNextItem(-1, LVNI_SELECTED);
}

}  // namespace vorlik
