#include "values/TaskDialogOwner.h"

#include "framework/WinThread.h"
#include "framework/Wnd.h"

namespace vorlik {

CWnd* TaskDialogOwner() {
    const CWnd* mainWindow = AfxGetMainWnd();
    return CWnd::FromHandle(mainWindow ? mainWindow->GetSafeHwnd() : nullptr);
}

}  // namespace vorlik
