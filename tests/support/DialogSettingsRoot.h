#pragma once
#include <string>

#include "tests/support/SettingsRoot.h"

namespace kxtest {

// For its lifetime the host dialog framework of this process keeps the dialog settings
// under a SettingsRoot of their own; then the root it had before is put back.
class DialogSettingsRoot {
public:
    DialogSettingsRoot();
    ~DialogSettingsRoot();
    DialogSettingsRoot(const DialogSettingsRoot&) = delete;
    DialogSettingsRoot& operator=(const DialogSettingsRoot&) = delete;

    const std::wstring& key() const { return m_root.key(); }

private:
    SettingsRoot m_root;
    std::wstring m_previous;
};

}  // namespace kxtest
