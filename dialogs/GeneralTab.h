#pragma once
#include <string>

#include "host/KxUiStringExp.h"
#include "host/KxUiTabChildDialog.h"

namespace vorlik {

// The General page: the facts of the drawing's file on disk. The values are set before the
// page is created, shown by its first data exchange and never read back; with no file on
// disk every text is empty and every flag 0.
class GeneralTab : public CKxUiTabChildDialog {
public:
    GeneralTab();
    ~GeneralTab() override;
    DECLARE_MESSAGE_MAP()

public:
    void DoDataExchange(CDataExchange* pDX) override;

    std::wstring m_fileName;
    CKxUiStringExp m_fileType;
    std::wstring m_location;
    std::wstring m_size;
    std::wstring m_msDosName;
    std::wstring m_created;
    std::wstring m_modified;
    std::wstring m_accessed;
    int m_archive = 0;
    int m_hidden = 0;
    int m_readOnly = 0;
    int m_system = 0;
};

}  // namespace vorlik
