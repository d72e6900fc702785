#pragma once
#include <string>

namespace kxtest {

// A key of HKEY_CURRENT_USER of its own for the dialog settings of one test, below
// Software\Korvex\Tests\<area>: empty at the start, removed with everything below it at the
// end, so no test sees another's settings or a person's.
class SettingsRoot {
public:
    explicit SettingsRoot(const std::wstring& area);
    SettingsRoot(const SettingsRoot&) = delete;
    SettingsRoot& operator=(const SettingsRoot&) = delete;
    ~SettingsRoot();

    // The key's path below HKEY_CURRENT_USER, without leading or trailing backslash.
    const std::wstring& key() const { return m_key; }

private:
    std::wstring m_key;
};

}  // namespace kxtest
