#pragma once
// The message that a window object is handling right now, innermost first; Default() reads
// it. Internal to the framework DLL.
#include <windows.h>

class CWnd;

struct AfxCurrentMessage {
    CWnd* pWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT* pResult;
    // A dialog's default processing runs in the dialog manager after the handler returns, so
    // Default() only asks for it.
    bool bDialog;
    bool bDefaultWanted = false;
    AfxCurrentMessage* pPrevious = nullptr;
};

// Makes `frame` the current message for its lifetime.
class AfxCurrentMessageScope {
public:
    explicit AfxCurrentMessageScope(AfxCurrentMessage& frame);
    ~AfxCurrentMessageScope();
    AfxCurrentMessageScope(const AfxCurrentMessageScope&) = delete;
    AfxCurrentMessageScope& operator=(const AfxCurrentMessageScope&) = delete;

private:
    AfxCurrentMessage& m_frame;
};

AfxCurrentMessage* AfxGetCurrentMessage();
