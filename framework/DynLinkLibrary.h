#pragma once
// One entry of the resource search chain: the resources of an extension module. Creating
// one joins the chain (newest first, modules before system libraries); destroying it, or
// Withdraw, leaves it. An entry whose resource library has been freed is never searched,
// even when nobody withdrew it.
#include "framework/ExtensionModule.h"
#include "framework/RuntimeClass.h"

class AFX_API CDynLinkLibrary : public CObject {
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;

    // Leaves the chain; the object stays. Doing it twice is harmless.
    void Withdraw();
    bool IsInChain() const;
    // Whether m_hResource is still the library that was mapped when the entry was made.
    bool IsResourceLibraryLoaded() const;

    // The newest entry in the chain for the module hModule, or null.
    static CDynLinkLibrary* Find(HMODULE hModule);
    // The entries in search order.
    static const CDynLinkLibrary* First();
    const CDynLinkLibrary* Next() const;

private:
    unsigned long long m_resourceFingerprint;
    CDynLinkLibrary* m_pNext = nullptr;
    bool m_bInChain = false;
};
