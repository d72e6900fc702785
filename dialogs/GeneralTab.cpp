#include "dialogs/GeneralTab.h"

#include <utility>

#include "framework/DataExchange.h"
#include "resources/resource.h"

namespace vorlik {

BEGIN_MESSAGE_MAP(GeneralTab, CKxUiTabChildDialog)
END_MESSAGE_MAP()

GeneralTab::GeneralTab() : CKxUiTabChildDialog(nullptr, nullptr) {}

GeneralTab::~GeneralTab() = default;

void GeneralTab::DoDataExchange(CDataExchange* pDX) {
    CKxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GENERAL_ACCESSED, m_values.accessed);
    DDX_Check(pDX, IDC_GENERAL_ARCHIVE, m_values.archive);
    DDX_Check(pDX, IDC_GENERAL_HIDDEN, m_values.hidden);
    DDX_Check(pDX, IDC_GENERAL_READ_ONLY, m_values.readOnly);
    DDX_Check(pDX, IDC_GENERAL_SYSTEM, m_values.system);
    DDX_Text(pDX, IDC_GENERAL_FILE_TYPE, m_values.fileType);
    DDX_Text(pDX, IDC_GENERAL_CREATED, m_values.created);
    DDX_Text(pDX, IDC_GENERAL_SIZE, m_values.size);
    DDX_Text(pDX, IDC_GENERAL_FILE_NAME, m_values.fileName);
    DDX_Text(pDX, IDC_GENERAL_LOCATION, m_values.location);
    DDX_Text(pDX, IDC_GENERAL_MODIFIED, m_values.modified);
    DDX_Text(pDX, IDC_GENERAL_MSDOS_NAME, m_values.msDosName);
}

void GeneralTab::SetValues(GeneralValues values) {
    m_values = std::move(values);
}

}  // namespace vorlik
