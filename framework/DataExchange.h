#pragma once
// Data exchange between a dialog's controls and its members. DoDataExchange runs the DDX_
// functions in both directions: loading (controls from members) and saving and validating
// (members from controls). A failed step marks the whole exchange as failed and turns every
// later step of the same exchange into nothing, so a half-valid state never goes further;
// UpdateData then reports the failure.
#include <string>

#include "framework/AfxApi.h"
#include <windows.h>

class CWnd;

class AFX_API CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: members from controls; FALSE: controls from members
    CWnd* m_pDlgWnd;          // the dialog whose controls are exchanged
    int m_idLastControl = 0;  // the control of the latest step

    // The control nIDC of the dialog; fails the exchange when there is none.
    HWND PrepareCtrl(int nIDC);
    // Marks the exchange as failed.
    void Fail();
    bool Failed() const { return m_bFailed; }

private:
    bool m_bFailed = false;
};

// The text of control nIDC.
AFX_API void DDX_Text(CDataExchange* pDX, int nIDC, std::wstring& value);
// The check state of button nIDC: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; any
// other value to load fails the exchange.
AFX_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Binds control nIDC to rControl (subclassing it) unless it is bound already. Fails when the
// control is missing or rControl handles another window.
AFX_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
