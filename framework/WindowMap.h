#pragma once
// Which object handles which window, kept in the process rather than in window properties:
// this lookup runs for every message, and on some systems every property lookup is a round
// trip to a window server. A subclassed window also keeps the procedure it had before, which
// stays reachable after its object has let go of it (when another subclass sits on top of
// ours and our procedure cannot be taken out). Internal to the framework DLL.
#include <windows.h>

class CWnd;

namespace AfxWindowMap {

struct Entry {
    CWnd* pWnd = nullptr;
    // The procedure the window had before we subclassed it; null when it was not subclassed.
    WNDPROC superProc = nullptr;
};

Entry Find(HWND hWnd);
// Records the object; superProc only for a subclassed window. False when the window has an
// object already.
bool Attach(HWND hWnd, CWnd* pWnd, WNDPROC superProc);
// Forgets the object; a subclassed window whose procedure is still ours in its chain keeps
// forwarding to its old procedure.
void Detach(HWND hWnd, bool keepForwarding);
void Erase(HWND hWnd);

}  // namespace AfxWindowMap
