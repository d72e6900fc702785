#pragma once
#include <windows.h>

#include <string>

#include "host/KxUiExport.h"

// A text that a dialog shows through data exchange: DDX_Text(pDX, id, m_text.GetString()).
class KXUI_API CKxUiStringExp {
public:
    CKxUiStringExp();
    explicit CKxUiStringExp(const std::wstring& text);
    virtual ~CKxUiStringExp();

    // Sets the text to string nID, found through the resource search (the current resource
    // library first); a missing string gives the empty text and FALSE.
    virtual BOOL LoadString(UINT nID);

    std::wstring& GetString() { return m_string; }
    const std::wstring& GetString() const { return m_string; }

private:
    std::wstring m_string;
};
