/*
 * The static initialiser runs once, even with several threads calling; its result is kept, so a
 * failure is not retried.
 */
#include "framework/CommonControls.h"

#include <windows.h>
#include <commctrl.h>

void AfxEnsureCommonControls() {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls{
            sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
        return ::InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)registered;
}
