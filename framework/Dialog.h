#pragma once
// A dialog made from a template found through the resource search: modal (DoModal, with
// the framework's own modal loop) or modeless (Create, for pages inside another dialog).
//
// Messages reach the message map through the dialog procedure; a handled message returns
// its result to the dialog manager through DWLP_MSGRESULT. Handlers that call their base
// (Default()) get the dialog manager's processing after they return.
//
// The modal loop hands every message first to PreTranslateMessage of the objects from the
// message's window up to its top-level window (the focused control, its page, then the
// dialog), then to IsDialogMessage, and dispatches it when nobody took it. The owner is
// disabled while the dialog runs and enabled again before the dialog is destroyed. The
// owner is the parent window's top-level window; without a parent, the innermost running
// modal dialog (so modal loops nest: a dialog opened from a dialog is owned by it), else
// the main window of the thread object.
#include "framework/Wnd.h"

class AFX_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
    DECLARE_MESSAGE_MAP()
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Destroys a window that is still there.
    ~CDialog() override;

    // Runs the dialog modally; the value passed to EndDialog, or -1 when the template is
    // missing or the window cannot be created.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless, as a child of pParentWnd when its template says WS_CHILD.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Ends a modal dialog with nResult once the current message is handled; hides a
    // modeless one.
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Takes nothing: the modal loop runs IsDialogMessage after the whole chain declined.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    // The innermost modal dialog running on this thread, or null: the owner that windows
    // opened from inside a modal dialog (message boxes, task dialogs) should have.
    static CDialog* GetInnermostModal();
    bool IsModalRunning() const { return m_bModalRunning; }
    // EndDialog was called while the dialog ran modally: its loop ends with the current message.
    bool IsEndingModal() const { return m_bModalRunning && m_bEndModal; }
    CWnd* m_pParentWnd = nullptr;

protected:
    UINT m_nIDTemplate = 0;

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND CreateFromTemplate(UINT nIDTemplate, HWND hWndParent);
    void RunModalLoop();
    HWND ModalOwner() const;
    void EndModalRun(HWND hWndOwner, bool bOwnerDisabled, HWND hWndEntry);

    bool m_bModalRunning = false;
    bool m_bEndModal = false;
    INT_PTR m_nModalResult = -1;
};
