#include "framework/PreTranslate.h"

#include "framework/Wnd.h"

BOOL AfxPreTranslateMessage(MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg)) {
            return TRUE;
        }
        // GetParent of a top-level window is its owner, which is not part of the chain.
        if (!(::GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_CHILD)) {
            break;
        }
    }
    return FALSE;
}
