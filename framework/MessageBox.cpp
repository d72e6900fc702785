#include "framework/MessageBox.h"

#include "framework/ModalState.h"
#include "framework/StringResource.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

namespace {

AfxMessageBoxPresenter& PresenterSlot() {
    static AfxMessageBoxPresenter presenter;
    return presenter;
}

int ShowMessageBox(const AfxMessageBoxRequest& request) {
    MSGBOXPARAMSW params{};
    params.cbSize = sizeof params;
    params.hwndOwner = request.hWndOwner;
    params.hInstance = nullptr;
    params.lpszText = request.text.c_str();
    params.lpszCaption = request.title.c_str();
    params.dwStyle = request.nType;
    params.dwContextHelpId = request.nHelpContext;
    return ::MessageBoxIndirectW(&params);
}

HWND MessageBoxOwner() {
    if (HWND dialog = AfxInnermostModalDialog()) {
        return dialog;
    }
    CWnd* mainWnd = AfxGetMainWnd();
    return mainWnd && mainWnd->m_hWnd ? ::GetAncestor(mainWnd->m_hWnd, GA_ROOT) : nullptr;
}

}  // namespace

AfxMessageBoxPresenter AfxSetMessageBoxPresenter(AfxMessageBoxPresenter presenter) {
    AfxMessageBoxPresenter previous = std::move(PresenterSlot());
    PresenterSlot() = std::move(presenter);
    return previous;
}

int AfxMessageBox(const std::wstring& text, UINT nType, UINT nIDHelp) {
    const AfxMessageBoxRequest request{MessageBoxOwner(), AfxGetAppName(), text, nType, nIDHelp};
    // A copy is called, so a presenter that installs another one while it runs does not destroy
    // the function being executed.
    const AfxMessageBoxPresenter presenter = PresenterSlot();
    return presenter ? presenter(request) : ShowMessageBox(request);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    // With prompt 105, a help context of -1 becomes 105, while an explicit 0 stays 0.
    return AfxMessageBox(AfxLoadString(nIDPrompt), nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}
