/*
 * Builds a modeless properties dialog directly on the Win32 API: a top dialog, four child pages
 * laid over its tab control, and a two-column list on the last page. The constructor does the work
 * in a fixed order, since each step uses handles from the one before: windows first, then the list
 * in the requested mode, then its rows, and showing last. One dialog procedure serves the top
 * dialog and the pages, finding its object through a pointer stored in each window. In owner-data
 * mode the list holds no texts and fetches them from m_rows through that procedure as it needs
 * them.
 */
#include "benchmarks/support/BareDialog.h"

#include <windows.h>

#include <commctrl.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include "resources/resource.h"

namespace kxbench {
namespace {

constexpr int kPages = 4;
constexpr UINT kPageTemplates[kPages] = {IDD_GENERAL_TAB, IDD_SUMMARY_TAB, IDD_STATISTICS_TAB, IDD_CUSTOM_TAB};
// Must stay the index of IDD_CUSTOM_TAB in kPageTemplates, because the constructor picks the
// list's page by it.
constexpr int kCustomPage = 3;

}  // namespace

BareDialog::BareDialog(HMODULE resources, const std::vector<CustomRow>& rows, BareList list) : m_rows(rows) {
    m_window = makeDialog(resources, IDD_PROPERTIES, nullptr);
    const HWND tab = ::GetDlgItem(m_window, IDC_PROPERTIES_TAB);
    RECT area{};
    ::GetClientRect(tab, &area);
    // Narrows the tab control's client area to the part below its tabs. The pages are children of
    // the top dialog, not of the tab control, so the rectangle then has to move into the dialog's
    // coordinates.
    TabCtrl_AdjustRect(tab, FALSE, &area);
    ::MapWindowPoints(tab, m_window, reinterpret_cast<POINT*>(&area), 2);
    HWND customPage = nullptr;
    for (int i = 0; i < kPages; ++i) {
        // The caption ids have to be consecutive and in page order: i = 3 loads IDS_TAB_GENERAL +
        // 3 for the custom page.
        wchar_t caption[64] = L"";
        ::LoadStringW(resources, IDS_TAB_GENERAL + static_cast<UINT>(i), caption, static_cast<int>(std::size(caption)));
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        TabCtrl_InsertItem(tab, i, &item);
        const HWND page = makeDialog(resources, kPageTemplates[i], m_window);
        ::MoveWindow(page, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
        if (i == kCustomPage) {
            customPage = page;
        }
    }
    // Selecting a tab by message sends no TCN_SELCHANGE, so the matching page is shown explicitly
    // further down.
    TabCtrl_SetCurSel(tab, kCustomPage);
    m_list = ::GetDlgItem(customPage, IDC_CUSTOM_LIST);
    const bool ownerData = list == BareList::kOwnerData;
    // Remade only on a mismatch: an owner-data list in the template with kFilled asked for gives
    // true != false.
    if (((::GetWindowLongPtrW(m_list, GWL_STYLE) & LVS_OWNERDATA) != 0) != ownerData) {
        remakeList(customPage, ownerData);
    }
    fill(resources, list);
    ::ShowWindow(customPage, SW_SHOW);
    ::ShowWindow(m_window, SW_SHOWNORMAL);
}

// Destroying the top dialog takes its child pages and the list with it. It must happen on the
// thread that created them.
BareDialog::~BareDialog() {
    ::DestroyWindow(m_window);
}

HWND BareDialog::makeDialog(HMODULE resources, UINT templateId, HWND parent) {
    const HRSRC found = ::FindResourceW(resources, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5));
    const HGLOBAL loaded = found ? ::LoadResource(resources, found) : nullptr;
    const auto* layout = loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
    const HWND window = layout ? ::CreateDialogIndirectParamW(resources, layout, parent, &BareDialog::DialogProc,
                                                              reinterpret_cast<LPARAM>(this))
                               : nullptr;
    if (!window) {
        // A constructor that throws gets no destructor call, so the top dialog, with the pages
        // already made in it, is destroyed here.
        if (m_window) {
            ::DestroyWindow(m_window);
        }
        throw std::runtime_error("the bare dialog's template " + std::to_string(templateId) + " cannot be made");
    }
    return window;
}

// A list is owner-data or not from its creation: the template's list gives way to one made
// in its place with the same position, number and styles but that one.
void BareDialog::remakeList(HWND page, bool ownerData) {
    RECT place{};
    ::GetWindowRect(m_list, &place);
    ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
    const auto style = (static_cast<DWORD>(::GetWindowLongPtrW(m_list, GWL_STYLE)) & ~DWORD{LVS_OWNERDATA}) |
                       (ownerData ? LVS_OWNERDATA : 0);
    const auto extended = static_cast<DWORD>(::GetWindowLongPtrW(m_list, GWL_EXSTYLE));
    // Read before the old list goes; a new control starts with the system font.
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(m_list, WM_GETFONT, 0, 0));
    ::DestroyWindow(m_list);
    m_list = ::CreateWindowExW(extended, WC_LISTVIEWW, L"", style, place.left, place.top, place.right - place.left,
                               place.bottom - place.top, page, reinterpret_cast<HMENU>(IDC_CUSTOM_LIST),
                               ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(m_list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void BareDialog::fill(HMODULE resources, BareList list) {
    ListView_SetExtendedListViewStyleEx(m_list, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    RECT client{};
    ::GetClientRect(m_list, &client);
    wchar_t name[64] = L"";
    wchar_t value[64] = L"";
    ::LoadStringW(resources, IDS_COLUMN_NAME, name, static_cast<int>(std::size(name)));
    ::LoadStringW(resources, IDS_COLUMN_VALUE, value, static_cast<int>(std::size(value)));
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = LVCFMT_LEFT;
    // A client rectangle starts at 0, so right is the width: 401 pixels give two columns of 200.
    column.cx = client.right / 2;
    column.pszText = name;
    ListView_InsertColumn(m_list, 0, &column);
    column.pszText = value;
    ListView_InsertColumn(m_list, 1, &column);

    const int count = static_cast<int>(m_rows.size());
    if (list == BareList::kOwnerData) {
        // Only the count is set, and the return comes before drawing is switched off.
        ListView_SetItemCountEx(m_list, count, 0);
        return;
    }
    ::SendMessageW(m_list, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < count; ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<wchar_t*>(m_rows[static_cast<std::size_t>(i)].name.c_str());
        ListView_InsertItem(m_list, &item);
        // Column 1 can only be set once the row exists, hence after the insert.
        ListView_SetItemText(m_list, i, 1, const_cast<wchar_t*>(m_rows[static_cast<std::size_t>(i)].value.c_str()));
    }
    ::SendMessageW(m_list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(m_list, nullptr, TRUE);
}

INT_PTR CALLBACK BareDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        // Null until WM_INITDIALOG has stored the pointer, as dialogs receive some messages
        // earlier.
        const auto* self = reinterpret_cast<const BareDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
        // Other controls notify here too, with smaller structures, so the code in the header is
        // checked before the item fields are read.
        if (self && info->hdr.code == LVN_GETDISPINFOW && info->hdr.hwndFrom == self->m_list &&
            (info->item.mask & LVIF_TEXT) != 0 && info->item.iItem >= 0 &&
            info->item.iItem < static_cast<int>(self->m_rows.size())) {
            const CustomRow& row = self->m_rows[static_cast<std::size_t>(info->item.iItem)];
            // The list only reads the text, and the row outlives the dialog.
            info->item.pszText = const_cast<wchar_t*>((info->item.iSubItem == 0 ? row.name : row.value).c_str());
            return TRUE;
        }
    }
    return FALSE;
}

}  // namespace kxbench
