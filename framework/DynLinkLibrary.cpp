#include "framework/DynLinkLibrary.h"

#include "framework/LoadedImage.h"

namespace {
// Newest first within each group: module entries, then system entries.
CDynLinkLibrary* g_chain = nullptr;
}  // namespace

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule),
      m_hResource(state.hResource),
      m_bSystem(bSystem),
      m_resourceFingerprint(AfxImageFingerprint(state.hResource)) {
    CDynLinkLibrary** link = &g_chain;
    if (m_bSystem) {
        while (*link && !(*link)->m_bSystem) {
            link = &(*link)->m_pNext;
        }
    }
    m_pNext = *link;
    *link = this;
    m_bInChain = true;
}

CDynLinkLibrary::~CDynLinkLibrary() {
    Withdraw();
}

void CDynLinkLibrary::Withdraw() {
    if (!m_bInChain) {
        return;
    }
    for (CDynLinkLibrary** link = &g_chain; *link; link = &(*link)->m_pNext) {
        if (*link == this) {
            *link = m_pNext;
            break;
        }
    }
    m_pNext = nullptr;
    m_bInChain = false;
}

bool CDynLinkLibrary::IsInChain() const {
    return m_bInChain;
}

bool CDynLinkLibrary::IsResourceLibraryLoaded() const {
    // A fingerprint of 0 means that no image could be read, so two zeros must not count as a
    // match.
    return m_resourceFingerprint != 0 && AfxImageFingerprint(m_hResource) == m_resourceFingerprint;
}

CDynLinkLibrary* CDynLinkLibrary::Find(HMODULE hModule) {
    for (CDynLinkLibrary* entry = g_chain; entry; entry = entry->m_pNext) {
        if (entry->m_hModule == hModule) {
            return entry;
        }
    }
    return nullptr;
}

const CDynLinkLibrary* CDynLinkLibrary::First() {
    return g_chain;
}

const CDynLinkLibrary* CDynLinkLibrary::Next() const {
    return m_pNext;
}
