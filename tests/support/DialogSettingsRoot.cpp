/*
 * Redirects the process-wide dialog data root while an object lives; nested objects must end in
 * reverse order.
 */
#include "tests/support/DialogSettingsRoot.h"

#include "host/KxUiDialogData.h"

namespace kxtest {

DialogSettingsRoot::DialogSettingsRoot(const std::wstring& area) : m_root(area), m_previous(kxuiGetDialogDataRoot()) {
    kxuiSetDialogDataRoot(m_root.key().c_str());
}

DialogSettingsRoot::~DialogSettingsRoot() {
    kxuiSetDialogDataRoot(m_previous.c_str());
}

}  // namespace kxtest
