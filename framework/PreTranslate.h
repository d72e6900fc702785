#pragma once
// Hands a message to PreTranslateMessage of the objects from its window up to the window's
// top-level window, innermost first (a control, the page that holds it, the dialog); TRUE
// as soon as one of them took the message.
#include "framework/AfxApi.h"
#include <windows.h>

AFX_API BOOL AfxPreTranslateMessage(MSG* pMsg);
