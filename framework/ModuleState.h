#pragma once
// The framework's module state: the instance of the application and the current resource
// handle, the first place every resource lookup searches (see AfxFindResourceHandle).
// Setting m_hCurrentResourceHandle directly is allowed; a scoped switch remembers and
// restores the previous value.
#include "framework/AfxApi.h"
#include <windows.h>

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
};

AFX_API AFX_MODULE_STATE* AfxGetModuleState();
AFX_API HINSTANCE AfxGetInstanceHandle();
AFX_API HINSTANCE AfxGetResourceHandle();
AFX_API void AfxSetResourceHandle(HINSTANCE hInstResource);
