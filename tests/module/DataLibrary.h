#pragma once
#include <windows.h>
#include <string>

// The resource library as the module maps it: data and image resources only.
class DataLibrary {
public:
    explicit DataLibrary(const std::wstring& path)
        : m_handle(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {
    }
    ~DataLibrary()
    {
        if (m_handle != nullptr) {
            FreeLibrary(m_handle);
        }
    }
    DataLibrary(const DataLibrary&) = delete;
    DataLibrary& operator=(const DataLibrary&) = delete;

    HMODULE get() const { return m_handle; }

private:
    HMODULE m_handle;
};
