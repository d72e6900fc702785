#pragma once
// The application: the main thread's object, with the name that titles its message boxes.
// Making one makes it current on the thread that makes it.
#include <string>

#include "framework/WinThread.h"

class AFX_API CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(const std::wstring& appName = std::wstring());
    ~CWinApp() override;

    std::wstring m_strAppName;
};

// The application object, or null when none exists.
AFX_API CWinApp* AfxGetApp();
// The title of message boxes: the application's name, else the program's file name
// without its extension.
AFX_API std::wstring AfxGetAppName();
