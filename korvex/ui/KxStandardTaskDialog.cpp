#include "host/KxStandardTaskDialog.h"

#include "framework/Wnd.h"
#include "korvex/ui/TaskDialogPresenter.h"

namespace {

int Show(KxStandardTaskDialogKind kind, const wchar_t* title, const wchar_t* text, CWnd* parent,
         const wchar_t* details = nullptr) {
    try {
        const KxStandardTaskDialogRequest request{kind, title ? title : L"", text ? text : L"",
                                                  parent ? parent->GetSafeHwnd() : nullptr, details ? details : L""};
        return CurrentTaskDialogPresenter().Present(request);
    } catch (...) {
        // Out of memory for the texts: nothing can be shown, and callers ignore the result.
        return 0;
    }
}

}  // namespace

int CKxStandardTaskDialog::ShowDuplicateNameErrorDialog(const wchar_t* title, const wchar_t* name, CWnd* parent) {
    // The name travels where the other kinds carry their text, so the kind tells the presenter
    // which one it got.
    return Show(KxStandardTaskDialogKind::DuplicateName, title, name, parent);
}

int CKxStandardTaskDialog::ShowInvalidNameEmptyNameDialog(const wchar_t* title, const wchar_t* text, CWnd* parent) {
    return Show(KxStandardTaskDialogKind::EmptyName, title, text, parent);
}

int CKxStandardTaskDialog::ShowInvalidNameUnsupportedCharacters(const wchar_t* title, const wchar_t* text,
                                                                CWnd* parent) {
    return Show(KxStandardTaskDialogKind::UnsupportedCharacters, title, text, parent);
}

int CKxStandardTaskDialog::ShowItemsNotTakenDialog(const wchar_t* title, const wchar_t* summary, const wchar_t* details,
                                                   CWnd* parent) {
    return Show(KxStandardTaskDialogKind::ItemsNotTaken, title, summary, parent, details);
}
