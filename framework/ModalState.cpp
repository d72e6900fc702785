/*
 * Keeps one hook slot and one message number for all threads but a separate dialog list per
 * thread, so the innermost dialog is the calling thread's own.
 */
#include "framework/ModalState.h"

AfxModalHook& AfxModalHookSlot() {
    static AfxModalHook hook;
    return hook;
}

UINT AfxModalHookMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"KxAfx.ModalHook");
    return message;
}

std::vector<HWND>& AfxModalDialogs() {
    thread_local std::vector<HWND> dialogs;
    return dialogs;
}

HWND AfxInnermostModalDialog() {
    const std::vector<HWND>& dialogs = AfxModalDialogs();
    return dialogs.empty() ? nullptr : dialogs.back();
}
