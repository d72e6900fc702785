#pragma once
#include "host/KxUiExport.h"

class CWnd;

// The host's standard task dialogs for names and items that cannot be accepted. Each is modal to its
// parent, the application's main window as a rule (AfxGetMainWnd()); a null parent shows
// it without an owner. The window that was active (a modal dialog running above the main
// window) takes no input while it shows and is the active window again after it. The result
// is the button that closed it (IDOK).
class KXUI_API CKxStandardTaskDialog {
public:
    // `name` is already used by another item.
    static int ShowDuplicateNameErrorDialog(const wchar_t* title, const wchar_t* name, CWnd* parent);
    // The name was empty; `text` tells what a name must be.
    static int ShowInvalidNameEmptyNameDialog(const wchar_t* title, const wchar_t* text, CWnd* parent);
    // The name holds characters that names cannot hold; `text` tells which.
    static int ShowInvalidNameUnsupportedCharacters(const wchar_t* title, const wchar_t* text, CWnd* parent);
    // Some of the items given at once were not taken: `summary` says how many were, as the
    // dialog's main instruction, and `details` lists those that were not and why.
    static int ShowItemsNotTakenDialog(const wchar_t* title, const wchar_t* summary, const wchar_t* details,
                                       CWnd* parent);
};
