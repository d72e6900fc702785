#pragma once
// The modal dialogs running on this thread, innermost last, and the installed modal hook.
// Internal to the framework DLL.
#include <vector>

#include "framework/ModalHook.h"
#include <windows.h>

AfxModalHook& AfxModalHookSlot();
// The message that runs the hook inside a dialog's modal loop.
UINT AfxModalHookMessage();
std::vector<HWND>& AfxModalDialogs();
// The innermost running modal dialog, or null.
HWND AfxInnermostModalDialog();
