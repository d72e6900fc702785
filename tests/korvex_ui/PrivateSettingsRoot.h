#pragma once
// A private settings root per test of the host dialog framework.
#include <string>

// Points the dialog settings at a private registry key for its lifetime, then deletes the
// key and puts the previous root back, so no test sees another's settings (or a person's).
class PrivateSettingsRoot {
public:
    explicit PrivateSettingsRoot(const std::wstring& name);
    ~PrivateSettingsRoot();
    PrivateSettingsRoot(const PrivateSettingsRoot&) = delete;
    PrivateSettingsRoot& operator=(const PrivateSettingsRoot&) = delete;
    const std::wstring& path() const { return m_path; }

private:
    std::wstring m_path;
    std::wstring m_previous;
};
