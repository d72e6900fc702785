#pragma once
// Message boxes of the framework. Their owner is the innermost running modal dialog, else
// the main window; the title is the application's name. What shows them is a presenter
// that a test can replace (see CMessageBoxRecorder).
#include <functional>
#include <string>

#include "framework/AfxApi.h"
#include <windows.h>

struct AfxMessageBoxRequest {
    HWND hWndOwner = nullptr;
    std::wstring title;
    std::wstring text;
    UINT nType = MB_OK;
    UINT nHelpContext = 0;
};

// Shows the request and returns the button chosen (IDOK, IDCANCEL, ...).
using AfxMessageBoxPresenter = std::function<int(const AfxMessageBoxRequest& request)>;

// Installs a presenter (an empty one puts back the real message box); returns the previous.
AFX_API AfxMessageBoxPresenter AfxSetMessageBoxPresenter(AfxMessageBoxPresenter presenter);

AFX_API int AfxMessageBox(const std::wstring& text, UINT nType = MB_OK, UINT nIDHelp = 0);
// String nIDPrompt as the text; a help context of -1 means the string's own number.
AFX_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
