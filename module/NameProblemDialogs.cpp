#include "values/NameProblemDialogs.h"

#include "framework/WinThread.h"
#include "framework/Wnd.h"
#include "host/KxStandardTaskDialog.h"

// A refused name is reported over the application's main window, not over the dialog that
// checked it; without a main window the task dialog has no owner.
HWND NameProblemOwner() {
    const CWnd* mainWindow = AfxGetMainWnd();
    return mainWindow ? mainWindow->GetSafeHwnd() : nullptr;
}

// The host's task dialogs take the owner as a window object: the main window's own object
// when it has one, a temporary one otherwise, none for a null or vanished window.
void ShowInvalidNameEmptyNameDialog(const std::wstring& title, const std::wstring& text, HWND owner) {
    CKxStandardTaskDialog::ShowInvalidNameEmptyNameDialog(title.c_str(), text.c_str(), CWnd::FromHandle(owner));
}

void ShowInvalidNameUnsupportedCharacters(const std::wstring& title, const std::wstring& text, HWND owner) {
    CKxStandardTaskDialog::ShowInvalidNameUnsupportedCharacters(title.c_str(), text.c_str(), CWnd::FromHandle(owner));
}

void ShowDuplicateNameErrorDialog(const std::wstring& title, const std::wstring& name, HWND owner) {
    CKxStandardTaskDialog::ShowDuplicateNameErrorDialog(title.c_str(), name.c_str(), CWnd::FromHandle(owner));
}
