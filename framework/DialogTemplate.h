#pragma once
// A dialog template found through the resource search.
#include "framework/AfxApi.h"
#include <windows.h>

struct AfxDialogTemplate {
    HINSTANCE hInstance = nullptr;           // the source that holds it
    const DLGTEMPLATE* pTemplate = nullptr;  // null when no source has it
};

AFX_API AfxDialogTemplate AfxFindDialogTemplate(UINT nIDTemplate);
