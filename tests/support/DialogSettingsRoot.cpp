/*
 * Reads the framework's current root before replacing it, and puts it back before the member
 * m_root is destroyed.
 */
#include "tests/support/DialogSettingsRoot.h"

#include "host/KxUiDialogData.h"

namespace kxtest {

DialogSettingsRoot::DialogSettingsRoot() : m_root(L"korvex_ui"), m_previous(kxuiGetDialogDataRoot()) {
    kxuiSetDialogDataRoot(m_root.key().c_str());
}

DialogSettingsRoot::~DialogSettingsRoot() {
    kxuiSetDialogDataRoot(m_previous.c_str());
}

}  // namespace kxtest
