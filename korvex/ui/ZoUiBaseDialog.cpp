#include "host/ZoUiBaseDialog.h"

#include <algorithm>

#include "framework/MessageBox.h"
#include "korvex/ui/AnchorLayout.h"
#include "korvex/ui/DialogClosing.h"
#include "korvex/ui/DialogDataStore.h"
#include "korvex/ui/KeyState.h"
#include "korvex/ui/OwnStringIds.h"
#include "korvex/ui/OwnStrings.h"
#include "korvex/ui/ResourceHandleScope.h"

namespace {

const wchar_t kWindowWidth[] = L"WindowWidth";
const wchar_t kWindowHeight[] = L"WindowHeight";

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
    : CDialog(nIDTemplate, pParent), m_hResource(hResource), m_layout(std::make_unique<AnchorLayout>()) {}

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
    if (m_helpPrefix.empty() || m_dialogName.empty()) return m_helpPrefix + m_dialogName;
    return m_helpPrefix + L"_" + m_dialogName;
}

BOOL CZoUiBaseDialog::GetDialogData(const wchar_t* key, DWORD& value) const {
    const std::optional<DWORD> stored = DialogDataStore::Read(m_dialogName, key);
    if (!stored) return FALSE;
    value = *stored;
    return TRUE;
}

BOOL CZoUiBaseDialog::SetDialogData(const wchar_t* key, DWORD value) {
    return DialogDataStore::Write(m_dialogName, key, value) ? TRUE : FALSE;
}

BOOL CZoUiBaseDialog::Anchor(UINT nID, bool stretch, int x, const int* y) {
    if (!m_hWnd) return FALSE;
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
    RestoreWindowSize();
    return CDialog::OnInitDialog();
}

bool CZoUiBaseDialog::IsResizableTopLevel() const {
    const DWORD style = GetStyle();
    return (style & WS_THICKFRAME) && !(style & WS_CHILD);
}

void CZoUiBaseDialog::RestoreWindowSize() {
    if (!IsResizableTopLevel()) return;
    DWORD width = 0;
    DWORD height = 0;
    if (!GetDialogData(kWindowWidth, width) || !GetDialogData(kWindowHeight, height)) return;
    // Never below the template; a stored size beyond the largest window is not ours.
    const SIZE minimum = m_layout->MinimumWindowSize();
    const auto bounded = [](DWORD stored, LONG smallest, int largest) {
        return static_cast<int>(std::clamp<long long>(stored, smallest, std::max<long long>(largest, smallest)));
    };
    const int cx = bounded(width, minimum.cx, GetSystemMetrics(SM_CXMAXTRACK));
    const int cy = bounded(height, minimum.cy, GetSystemMetrics(SM_CYMAXTRACK));
    RECT r{};
    GetWindowRect(&r);
    // The template may centre the dialog; it stays centred on the same point.
    const int left = r.left + ((r.right - r.left) - cx) / 2;
    const int top = r.top + ((r.bottom - r.top) - cy) / 2;
    SetWindowPos(nullptr, left, top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZoUiBaseDialog::StoreWindowSize() {
    if (!IsResizableTopLevel() || IsIconic(m_hWnd) || IsZoomed(m_hWnd)) return;
    RECT r{};
    GetWindowRect(&r);
    SetDialogData(kWindowWidth, static_cast<DWORD>(r.right - r.left));
    SetDialogData(kWindowHeight, static_cast<DWORD>(r.bottom - r.top));
}

void CZoUiBaseDialog::OnSize(UINT nType, int, int) {
    if (nType != SIZE_MINIMIZED) m_layout->Apply(m_hWnd);
    Default();
}

void CZoUiBaseDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    Default();
    if (!m_layout->Started()) return;
    const SIZE minimum = m_layout->MinimumWindowSize();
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
    if (HIWORD(wParam) > 1 || (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)) return;
    const HWND focus = ::GetFocus();
    if (focus && ::IsChild(m_hWnd, focus)) {
        ::SendMessageW(focus, DialogClosingMessage(), LOWORD(wParam) == IDOK ? TRUE : FALSE, 0);
    }
}

void CZoUiBaseDialog::OnDestroyPreview(WPARAM, LPARAM) {
    StoreWindowSize();
}

void CZoUiBaseDialog::OnDialogHelp() {
    const std::wstring topic = GetHelpTopic();
    AfxMessageBox(topic.empty() ? OwnString(IDS_KXUI_NO_HELP) : OwnStringWith(IDS_KXUI_HELP_TEXT, topic),
                  MB_OK | MB_ICONINFORMATION);
}
