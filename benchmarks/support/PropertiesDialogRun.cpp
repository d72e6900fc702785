/*
 * Times the properties dialog from within its own modal run. A hook receives the dialog while
 * session.run is still inside the command, settles it, takes the time and calls the caller's
 * function, which must see to it that the dialog ends, or the command does not return.
 */
#include "benchmarks/support/PropertiesDialogRun.h"

#include <stdexcept>
#include "benchmarks/support/SideBySide.h"
#include "benchmarks/support/Settle.h"
#include "framework/Dialog.h"
#include "framework/ModalHook.h"

namespace kxbench {

double RunPropertiesDialog(ModuleSession& session, const std::function<void(CDialog&)>& inside) {
    // Stays negative unless the hook ran, which is how a command without a dialog is told apart.
    double opened = -1;
    std::chrono::steady_clock::time_point start;
    const CModalHookScope hook([&](CDialog& dialog) {
        PaintAndSettle(dialog.GetSafeHwnd());
        opened = millisecondsSince(start);
        inside(dialog);
    });
    start = std::chrono::steady_clock::now();
    session.run(L"DWGPROPS");
    if (opened < 0) {
        throw std::runtime_error("DWGPROPS opened no dialog");
    }
    return opened;
}

double ClosingPropertiesDialog(ModuleSession& session, int button) {
    std::chrono::steady_clock::time_point clicked;
    RunPropertiesDialog(session, [&](CDialog& dialog) {
        clicked = std::chrono::steady_clock::now();
        // Posted rather than sent, so the hook returns first and the dialog handles the click from
        // its message loop.
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(dialog.GetSafeHwnd(), button)));
    });
    SettleQueue();
    return millisecondsSince(clicked);
}

HWND ShownPageControl(HWND dialog, int id) {
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const HWND control = ::GetDlgItem(child, id);
        // Pages can hold controls with the same number, so the page's visibility decides, not the
        // control's.
        if (control && ::IsWindowVisible(child)) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace kxbench
