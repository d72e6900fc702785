#include "framework/ExtensionModule.h"

#include "framework/DynLinkLibrary.h"

namespace {
bool g_refuseExtensionModules = false;
}  // namespace

void AfxRefuseExtensionModules(bool refuse) {
    g_refuseExtensionModules = refuse;
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
    if (!hModule || g_refuseExtensionModules) {
        return FALSE;
    }
    state.hModule = hModule;
    state.hResource = hModule;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state) {
    if (state.hModule) {
        while (CDynLinkLibrary* entry = CDynLinkLibrary::Find(state.hModule)) {
            delete entry;
        }
    }
    state.bInitialized = FALSE;
}
