#pragma once

class CWnd;

namespace vorlik {

// The owner of the module's task dialogs: the application's main window, not the dialog that
// asked for one. Null without a thread object, or once its window is gone: no owner.
CWnd* TaskDialogOwner();

}  // namespace vorlik
