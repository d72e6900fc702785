#pragma once
// The resource search: first the current resource handle of the module state, then the
// chain of CDynLinkLibrary entries, and last the application's own resources. A source
// whose library is no longer mapped is skipped.
#include "framework/AfxApi.h"
#include <windows.h>

// The first source that holds the resource, or null.
AFX_API HINSTANCE AfxFindResourceHandle(LPCWSTR lpszName, LPCWSTR lpszType);
// The first source whose string table holds a non-empty string nID, or null.
AFX_API HINSTANCE AfxFindStringResourceHandle(UINT nID);
