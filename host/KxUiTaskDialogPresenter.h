#pragma once
#include <windows.h>

#include <string>

#include "host/KxUiExport.h"

// Which standard task dialog is asked for.
enum class KxStandardTaskDialogKind { DuplicateName, EmptyName, UnsupportedCharacters, ItemsNotTaken };

// One standard task dialog as its caller asked for it.
struct KxStandardTaskDialogRequest {
    KxStandardTaskDialogKind kind;
    std::wstring title;    // the window caption
    std::wstring text;     // the duplicate name, the explanation of the rule, or what was taken
    HWND owner;            // null: no owner
    std::wstring details;  // the items not taken and why; empty for the name dialogs
};

// Shows a standard task dialog and returns the button that closed it. The host's own
// presenter shows a real task dialog; a test installs one that records instead.
class KxUiTaskDialogPresenter {
public:
    virtual int Present(const KxStandardTaskDialogRequest& request) = 0;

protected:
    ~KxUiTaskDialogPresenter() = default;
};

// Installs the presenter that every standard task dialog goes through and returns the one
// it replaces; null puts the host's own presenter back.
KXUI_API KxUiTaskDialogPresenter* kxuiSetTaskDialogPresenter(KxUiTaskDialogPresenter* presenter);
