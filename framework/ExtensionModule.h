#pragma once
// An extension module: a DLL that uses the framework and brings resources of its own, which
// may live in another library (a resource-only DLL loaded as a data file). Its CDynLinkLibrary
// entries put those resources into the resource search.
#include "framework/AfxApi.h"
#include <windows.h>

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;    // the module's own code DLL
    HMODULE hResource = nullptr;  // where its resources are; the module itself at first
};

// Initialises the record for the module hModule (its resources are its own until the
// caller sets hResource). FALSE for a null module. Initialising again, after a reload,
// starts over.
AFX_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Withdraws and deletes every CDynLinkLibrary entry of the module and marks the record
// uninitialised. Entries must then have been made with new, as extension modules do.
AFX_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state);

// Test seam: while set, AfxInitExtensionModule refuses every module as it refuses a null one.
AFX_API void AfxRefuseExtensionModules(bool refuse);
