#pragma once
#include <windows.h>

// Sent by a host dialog, as OK (wParam TRUE) or Cancel (wParam FALSE) reaches it and before
// the dialog handles it, to the window in it that has the keyboard focus: a control that
// holds unfinished input (an in-place cell edit) finishes it, kept for OK and dropped for
// Cancel, so the dialog reads what the user sees and never hears of the input afterwards.
inline UINT DialogClosingMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"KxUi.DialogClosing");
    return message;
}
