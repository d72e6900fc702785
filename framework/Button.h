#pragma once
// A push button, check box or radio button.
#include "framework/Wnd.h"

class AFX_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
    DECLARE_MESSAGE_MAP()
public:
    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    // Sends the click, as a press of the button would.
    void Click();
};
