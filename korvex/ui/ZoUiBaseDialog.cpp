#include "host/ZoUiBaseDialog.h"

#include <algorithm>

#include "framework/MessageBox.h"
#include "korvex/ui/AnchorLayout.h"
#include "korvex/ui/DialogClosing.h"
#include "korvex/ui/DialogDataStore.h"
#include "korvex/ui/DialogPlacement.h"
#include "korvex/ui/KeyState.h"
#include "korvex/ui/OwnStringIds.h"
#include "korvex/ui/OwnStrings.h"
#include "korvex/ui/ResourceHandleScope.h"
#include "korvex/ui/SizeGrip.h"

namespace {

const wchar_t kWindowWidth[] = L"WindowWidth";
const wchar_t kWindowHeight[] = L"WindowHeight";
const wchar_t kWindowDpi[] = L"WindowDpi";

}  // namespace

IMPLEMENT_DYNAMIC(CZoUiBaseDialog, CDialog)

BEGIN_MESSAGE_MAP(CZoUiBaseDialog, CDialog)
    ON_PREVIEW_MESSAGE(WM_COMMAND, OnClosingCommand)
    ON_PREVIEW_MESSAGE(WM_DESTROY, OnDestroyPreview)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_COMMAND(ID_HELP, OnDialogHelp)
END_MESSAGE_MAP()

CZoUiBaseDialog::CZoUiBaseDialog(UINT nIDTemplate, CWnd* pParent, HINSTANCE hResource)
    : CDialog(nIDTemplate, pParent),
      m_hResource(hResource),
      m_layout(std::make_unique<AnchorLayout>()),
      m_sizeGrip(std::make_unique<SizeGrip>()) {}

CZoUiBaseDialog::~CZoUiBaseDialog() = default;

void CZoUiBaseDialog::SetDialogName(const wchar_t* name) {
    m_dialogName = name ? name : L"";
}

std::wstring CZoUiBaseDialog::GetDialogName() const {
    return m_dialogName;
}

void CZoUiBaseDialog::SetContextHelpPrefix(const wchar_t* prefix) {
    m_helpPrefix = prefix ? prefix : L"";
}

std::wstring CZoUiBaseDialog::GetContextHelpPrefix() const {
    return m_helpPrefix;
}

std::wstring CZoUiBaseDialog::GetHelpTopic() const {
    if (m_helpPrefix.empty() || m_dialogName.empty()) {
        return m_helpPrefix + m_dialogName;
    }
    return m_helpPrefix + L"_" + m_dialogName;
}

BOOL CZoUiBaseDialog::GetDialogData(const wchar_t* key, DWORD& value) const {
    const std::optional<DWORD> stored = DialogDataStore::Read(m_dialogName, key);
    if (!stored) {
        return FALSE;
    }
    value = *stored;
    return TRUE;
}

BOOL CZoUiBaseDialog::SetDialogData(const wchar_t* key, DWORD value) {
    return DialogDataStore::Write(m_dialogName, key, value) ? TRUE : FALSE;
}

BOOL CZoUiBaseDialog::Anchor(UINT nID, bool stretch, int x, const int* y) {
    if (!m_hWnd) {
        return FALSE;
    }
    const std::optional<int> yShare = y ? std::optional<int>(*y) : std::nullopt;
    return m_layout->Declare(m_hWnd, static_cast<int>(nID),
                             stretch ? AnchorLayout::Kind::Stretch : AnchorLayout::Kind::Move, x, yShare)
               ? TRUE
               : FALSE;
}

BOOL CZoUiBaseDialog::MoveControlX(UINT nID, int x) {
    return Anchor(nID, false, x, nullptr);
}

BOOL CZoUiBaseDialog::StretchControlX(UINT nID, int x) {
    return Anchor(nID, true, x, nullptr);
}

BOOL CZoUiBaseDialog::MoveControlXY(UINT nID, int x, int y) {
    return Anchor(nID, false, x, &y);
}

BOOL CZoUiBaseDialog::StretchControlXY(UINT nID, int x, int y) {
    return Anchor(nID, true, x, &y);
}

INT_PTR CZoUiBaseDialog::DoModal() {
    const ResourceHandleScope resources(m_hResource);
    return CDialog::DoModal();
}

BOOL CZoUiBaseDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    const ResourceHandleScope resources(m_hResource);
    return CDialog::Create(nIDTemplate, pParentWnd);
}

BOOL CZoUiBaseDialog::OnInitDialog() {
    // The window has its template's size now: the base of every later resize.
    m_layout->Start(m_hWnd);
    if (!(GetStyle() & WS_CHILD)) {
        PlaceWindow();
    }
    if (IsResizableTopLevel()) {
        m_sizeGrip->Create(m_hWnd);
    }
    return CDialog::OnInitDialog();
}

bool CZoUiBaseDialog::IsResizableTopLevel() const {
    const DWORD style = GetStyle();
    return (style & WS_THICKFRAME) && !(style & WS_CHILD);
}

std::optional<SIZE> CZoUiBaseDialog::RememberedWindowSize() const {
    DWORD width = 0;
    DWORD height = 0;
    if (!IsResizableTopLevel() || !GetDialogData(kWindowWidth, width) || !GetDialogData(kWindowHeight, height)) {
        return std::nullopt;
    }
    // Pixels at the scale they were stored at (the present one when that is not known), so
    // the dialog keeps its size to its texts on a screen of another scale. Never below the
    // template; a size beyond the largest window is not ours.
    const UINT dpi = GetDpiForWindow(m_hWnd);
    DWORD storedDpi = dpi;
    if (!GetDialogData(kWindowDpi, storedDpi) || storedDpi == 0) {
        storedDpi = dpi;
    }
    const SIZE minimum = m_layout->MinimumWindowSize(m_hWnd);
    const auto bounded = [&](DWORD stored, LONG smallest, int largest) {
        const long long scaled = (static_cast<long long>(stored) * dpi + storedDpi / 2) / storedDpi;
        return static_cast<LONG>(std::clamp<long long>(scaled, smallest, std::max<long long>(largest, smallest)));
    };
    return SIZE{bounded(width, minimum.cx, GetSystemMetricsForDpi(SM_CXMAXTRACK, dpi)),
                bounded(height, minimum.cy, GetSystemMetricsForDpi(SM_CYMAXTRACK, dpi))};
}

void CZoUiBaseDialog::PlaceWindow() {
    RECT window{};
    GetWindowRect(&window);
    const SIZE size = RememberedWindowSize().value_or(SIZE{window.right - window.left, window.bottom - window.top});
    // An owner that cannot be seen (hidden, or minimised far off the screen) is no guide.
    const HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    std::optional<RECT> ownerRect;
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
        RECT r{};
        ::GetWindowRect(owner, &r);
        ownerRect = r;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!::GetMonitorInfoW(::MonitorFromWindow(ownerRect ? owner : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const RECT placed = PlacedDialogRect(size, ownerRect, monitor.rcWork);
    SetWindowPos(nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZoUiBaseDialog::StoreWindowSize() {
    if (!IsResizableTopLevel() || IsIconic(m_hWnd) || IsZoomed(m_hWnd)) {
        return;
    }
    RECT r{};
    GetWindowRect(&r);
    SetDialogData(kWindowWidth, static_cast<DWORD>(r.right - r.left));
    SetDialogData(kWindowHeight, static_cast<DWORD>(r.bottom - r.top));
    SetDialogData(kWindowDpi, GetDpiForWindow(m_hWnd));
}

void CZoUiBaseDialog::OnSize(UINT nType, int, int) {
    if (nType != SIZE_MINIMIZED) {
        m_layout->Apply(m_hWnd);
    }
    m_sizeGrip->Follow(m_hWnd, nType == SIZE_MAXIMIZED);
    Default();
}

void CZoUiBaseDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    Default();
    if (!m_layout->Started()) {
        return;
    }
    const SIZE minimum = m_layout->MinimumWindowSize(m_hWnd);
    lpMMI->ptMinTrackSize.x = std::max(lpMMI->ptMinTrackSize.x, minimum.cx);
    lpMMI->ptMinTrackSize.y = std::max(lpMMI->ptMinTrackSize.y, minimum.cy);
}

BOOL CZoUiBaseDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1 && !KeyDown(VK_CONTROL) && !KeyDown(VK_SHIFT) &&
        !KeyDown(VK_MENU)) {
        ::SendMessageW(::GetAncestor(m_hWnd, GA_ROOT), WM_COMMAND, MAKEWPARAM(ID_HELP, BN_CLICKED), 0);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CZoUiBaseDialog::OnClosingCommand(WPARAM wParam, LPARAM) {
    if (HIWORD(wParam) > 1 || (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)) {
        return;
    }
    const HWND focus = ::GetFocus();
    if (focus && ::IsChild(m_hWnd, focus)) {
        ::SendMessageW(focus, DialogClosingMessage(), LOWORD(wParam) == IDOK ? TRUE : FALSE, 0);
    }
}

void CZoUiBaseDialog::OnDestroyPreview(WPARAM, LPARAM) {
    // The window still exists during WM_DESTROY, so its rectangle, style and DPI can be read here.
    StoreWindowSize();
}

void CZoUiBaseDialog::OnDialogHelp() {
    const std::wstring topic = GetHelpTopic();
    AfxMessageBox(topic.empty() ? OwnString(IDS_KXUI_NO_HELP) : OwnStringWith(IDS_KXUI_HELP_TEXT, topic),
                  MB_OK | MB_ICONINFORMATION);
}
