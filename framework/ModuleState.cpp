#include "framework/ModuleState.h"

AFX_MODULE_STATE* AfxGetModuleState() {
    // The application's own resources are the first source until someone switches it.
    static AFX_MODULE_STATE state{::GetModuleHandleW(nullptr), ::GetModuleHandleW(nullptr)};
    return &state;
}

HINSTANCE AfxGetInstanceHandle() {
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}
