#pragma once
#include "framework/ModuleState.h"

// Makes a dialog's own resource module the first source of resources for the scope's life
// (a page's creation, or the whole run of a modal dialog, so that the texts it loads while
// it runs come from there too), and restores the previous source after. A null module
// changes nothing.
class ResourceHandleScope {
public:
    explicit ResourceHandleScope(HINSTANCE hResource)
        : m_active(hResource != nullptr), m_previous(AfxGetResourceHandle()) {
        if (m_active) {
            AfxSetResourceHandle(hResource);
        }
    }
    ~ResourceHandleScope() {
        if (m_active) {
            AfxSetResourceHandle(m_previous);
        }
    }
    ResourceHandleScope(const ResourceHandleScope&) = delete;
    ResourceHandleScope& operator=(const ResourceHandleScope&) = delete;

private:
    bool m_active;
    HINSTANCE m_previous;
};
