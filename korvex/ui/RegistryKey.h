#pragma once
#include <windows.h>

// An open registry key, closed when the owner goes.
class RegistryKey {
public:
    RegistryKey() = default;
    explicit RegistryKey(HKEY key) : m_key(key) {}
    RegistryKey(RegistryKey&& other) noexcept : m_key(other.m_key) { other.m_key = nullptr; }
    RegistryKey& operator=(RegistryKey&& other) noexcept {
        if (this != &other) {
            // The key held so far is closed first, or it would leak; the self test keeps a
            // self-move from closing its own key.
            Close();
            m_key = other.m_key;
            other.m_key = nullptr;
        }
        return *this;
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey() { Close(); }

    HKEY get() const { return m_key; }
    explicit operator bool() const { return m_key != nullptr; }

private:
    void Close() {
        if (m_key) {
            RegCloseKey(m_key);
        }
        m_key = nullptr;
    }
    HKEY m_key = nullptr;
};
