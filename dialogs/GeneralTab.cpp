/*
 * Shows the file facts that PropDlg has put in the members before the page exists; no message is
 * handled here.
 */
#include "dialogs/GeneralTab.h"

#include "framework/DataExchange.h"
#include "resources/resource.h"

namespace vorlik {

BEGIN_MESSAGE_MAP(GeneralTab, CKxUiTabChildDialog)
END_MESSAGE_MAP()

GeneralTab::GeneralTab() : CKxUiTabChildDialog(nullptr, nullptr) {}

GeneralTab::~GeneralTab() = default;

void GeneralTab::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GENERAL_ACCESSED, m_accessed);
    // The flags must be 0, 1 or 2. A raw attribute bit such as 32 would fail the exchange and
    // leave this control and those below it unfilled.
    DDX_Check(pDX, IDC_GENERAL_ARCHIVE, m_archive);
    DDX_Check(pDX, IDC_GENERAL_HIDDEN, m_hidden);
    DDX_Check(pDX, IDC_GENERAL_READ_ONLY, m_readOnly);
    DDX_Check(pDX, IDC_GENERAL_SYSTEM, m_system);
    DDX_Text(pDX, IDC_GENERAL_FILE_TYPE, m_fileType.GetString());
    DDX_Text(pDX, IDC_GENERAL_CREATED, m_created);
    DDX_Text(pDX, IDC_GENERAL_SIZE, m_size);
    DDX_Text(pDX, IDC_GENERAL_FILE_NAME, m_fileName);
    DDX_Text(pDX, IDC_GENERAL_LOCATION, m_location);
    DDX_Text(pDX, IDC_GENERAL_MODIFIED, m_modified);
    DDX_Text(pDX, IDC_GENERAL_MSDOS_NAME, m_msDosName);
}

}  // namespace vorlik
