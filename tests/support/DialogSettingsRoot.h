#pragma once
#include <string>

#include "tests/support/SettingsRoot.h"

namespace kxtest {

// For its lifetime the host dialog framework of this process keeps the dialog settings
// under a SettingsRoot of their own, in the tests' area named; then the root it had before is
// put back.
class DialogSettingsRoot {
public:
    explicit DialogSettingsRoot(const std::wstring& area = L"korvex_ui");
    ~DialogSettingsRoot();
    DialogSettingsRoot(const DialogSettingsRoot&) = delete;
    DialogSettingsRoot& operator=(const DialogSettingsRoot&) = delete;

    const std::wstring& key() const { return m_root.key(); }

private:
    SettingsRoot m_root;
    std::wstring m_previous;
};

}  // namespace kxtest
