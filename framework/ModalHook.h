#pragma once
// Test seam: a function that runs inside the modal loop of every modal dialog, once the
// dialog has initialised (it is posted after WM_INITDIALOG), so a test can drive the real
// dialog and end it. Dialogs opened from inside the hook nest and get the hook as well.
#include <functional>

#include "framework/AfxApi.h"

class CDialog;

using AfxModalHook = std::function<void(CDialog& dialog)>;

// Installs the hook (an empty one removes it); returns the previous one.
AFX_API AfxModalHook AfxSetModalHook(AfxModalHook hook);

// Installs a hook for its lifetime and puts the previous one back after.
class AFX_API CModalHookScope {
public:
    explicit CModalHookScope(AfxModalHook hook);
    ~CModalHookScope();
    CModalHookScope(const CModalHookScope&) = delete;
    CModalHookScope& operator=(const CModalHookScope&) = delete;

private:
    AfxModalHook m_previous;
};
