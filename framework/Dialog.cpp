#include "framework/Dialog.h"

#include "framework/CommonControls.h"
#include "framework/CurrentMessage.h"
#include "framework/DialogTemplate.h"
#include "framework/ModalState.h"
#include "framework/PreTranslate.h"
#include "framework/StoppedException.h"
#include "framework/WinThread.h"

namespace {

// The dialog whose window is being created: its first messages come before WM_INITDIALOG
// brings the object's address.
thread_local CDialog* t_dialogBeingCreated = nullptr;

// Messages whose result a dialog procedure returns itself instead of in DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
    switch (message) {
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_QUERYDRAGICON:
        case WM_INITDIALOG:
            return true;
        default:
            return false;
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog() {
    if (m_hWnd) {
        ::DestroyWindow(m_hWnd);
    }
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = static_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (!dialog) {
        dialog = message == WM_INITDIALOG ? reinterpret_cast<CDialog*>(lParam) : t_dialogBeingCreated;
        if (!dialog || dialog->m_hWnd) {
            return FALSE;
        }
    }
    INT_PTR answer = FALSE;
    try {
        // Attaching records the window in the window map, which allocates.
        if (!dialog->m_hWnd) {
            dialog->AttachHandle(hWnd);
        }
        LRESULT result = 0;
        AfxCurrentMessage frame{dialog, message, wParam, lParam, &result, true};
        AfxCurrentMessageScope scope(frame);
        if (message == WM_INITDIALOG) {
            answer = dialog->OnInitDialog();
        } else if (dialog->OnWndMsg(message, wParam, lParam, &result) && !frame.bDefaultWanted) {
            if (ReturnsResultDirectly(message)) {
                answer = static_cast<INT_PTR>(result);
            } else {
                ::SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, result);
                answer = TRUE;
            }
        }
    } catch (...) {
        AfxReportStoppedException(L"a dialog procedure");
        // A modal dialog whose initialisation broke off would show part of its contents, and
        // its OK would take the rest for emptied: it ends at once, as one that could not be made.
        if (message == WM_INITDIALOG && dialog->IsModalRunning()) {
            dialog->EndDialog(-1);
        }
        answer = FALSE;
    }
    if (message == WM_NCDESTROY) {
        dialog->DetachHandle();
        try {
            dialog->PostNcDestroy();
        } catch (...) {
            AfxReportStoppedException(L"PostNcDestroy");
        }
    }
    return answer;
}

HWND CDialog::CreateFromTemplate(UINT nIDTemplate, HWND hWndParent) {
    AfxEnsureCommonControls();
    const AfxDialogTemplate found = AfxFindDialogTemplate(nIDTemplate);
    if (!found.pTemplate) {
        return nullptr;
    }
    CDialog* const outer = t_dialogBeingCreated;
    t_dialogBeingCreated = this;
    HWND hWnd = ::CreateDialogIndirectParamW(found.hInstance, found.pTemplate, hWndParent, &CDialog::DialogProc,
                                             reinterpret_cast<LPARAM>(this));
    t_dialogBeingCreated = outer;
    return hWnd;
}

HWND CDialog::ModalOwner() const {
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!owner) {
        owner = AfxInnermostModalDialog();
    }
    if (!owner) {
        if (CWnd* mainWnd = AfxGetMainWnd()) {
            owner = mainWnd->m_hWnd;
        }
    }
    return owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd || m_bModalRunning) {
        return -1;
    }
    const HWND owner = ModalOwner();
    m_bModalRunning = true;
    m_bEndModal = false;
    m_nModalResult = -1;
    // Whatever way DoModal is left (an exception included), the owner is enabled again and
    // the window destroyed.
    struct Cleanup {
        CDialog& dialog;
        HWND owner;
        bool ownerDisabled = false;
        HWND entry = nullptr;
        ~Cleanup() { dialog.EndModalRun(owner, ownerDisabled, entry); }
    } run{*this, owner};

    HWND hWnd = CreateFromTemplate(m_nIDTemplate, owner);
    if (!hWnd) {
        return -1;
    }
    AfxModalDialogs().push_back(hWnd);
    run.entry = hWnd;
    if (!m_bEndModal && m_hWnd) {
        if (owner && ::IsWindowEnabled(owner)) {
            ::EnableWindow(owner, FALSE);
            run.ownerDisabled = true;
        }
        if (!(GetStyle() & WS_VISIBLE)) {
            ShowWindow(SW_SHOWNORMAL);
        }
        if (AfxModalHookSlot()) {
            PostMessage(AfxModalHookMessage());
        }
        RunModalLoop();
    }
    return m_nModalResult;
}

void CDialog::EndModalRun(HWND hWndOwner, bool bOwnerDisabled, HWND hWndEntry) {
    // The owner is enabled before the dialog goes, so that it becomes the active window again.
    if (bOwnerDisabled && ::IsWindow(hWndOwner)) {
        ::EnableWindow(hWndOwner, TRUE);
    }
    if (m_hWnd) {
        const HWND hWnd = m_hWnd;
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ::DestroyWindow(hWnd);
    }
    std::vector<HWND>& dialogs = AfxModalDialogs();
    for (auto it = dialogs.rbegin(); hWndEntry && it != dialogs.rend(); ++it) {
        if (*it == hWndEntry) {
            dialogs.erase(std::next(it).base());
            break;
        }
    }
    m_bModalRunning = false;
}

void CDialog::RunModalLoop() {
    const HWND hWnd = m_hWnd;
    MSG msg;
    while (!m_bEndModal && m_hWnd) {
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            CWnd::DeleteTempMap();
        }
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1) {
            return;
        }
        if (got == 0) {
            // The application is quitting: the dialog is cancelled and the outer loops are told.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_nModalResult = IDCANCEL;
            return;
        }
        if (msg.message == AfxModalHookMessage() && msg.hwnd == hWnd) {
            const AfxModalHook hook = AfxModalHookSlot();
            if (hook) {
                hook(*this);
            }
            continue;
        }
        if (AfxPreTranslateMessage(&msg)) {
            continue;
        }
        if (m_hWnd && ::IsDialogMessageW(m_hWnd, &msg)) {
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

void CDialog::EndDialog(int nResult) {
    if (m_bModalRunning) {
        m_nModalResult = nResult;
        m_bEndModal = true;
        if (m_hWnd) {
            ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wakes the loop
        }
        return;
    }
    if (m_hWnd) {
        ::EndDialog(m_hWnd, nResult);
    }
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (m_hWnd) {
        return FALSE;
    }
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    return CreateFromTemplate(nIDTemplate, pParentWnd ? pParentWnd->m_hWnd : nullptr) != nullptr;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG*) {
    return FALSE;
}

CDialog* CDialog::GetInnermostModal() {
    return static_cast<CDialog*>(CWnd::FromHandlePermanent(AfxInnermostModalDialog()));
}
