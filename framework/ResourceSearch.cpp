#include "framework/ResourceSearch.h"

#include "framework/DynLinkLibrary.h"
#include "framework/LoadedImage.h"
#include "framework/ModuleState.h"
#include "framework/StringResource.h"

namespace {

// Runs `holds` on each source in search order; returns the first source it accepts.
template <class Predicate>
HINSTANCE Search(Predicate holds) {
    HINSTANCE current = AfxGetModuleState()->m_hCurrentResourceHandle;
    if (current && AfxImageFingerprint(current) != 0 && holds(current)) {
        return current;
    }
    for (const CDynLinkLibrary* entry = CDynLinkLibrary::First(); entry; entry = entry->Next()) {
        if (entry->m_hResource && entry->IsResourceLibraryLoaded() && holds(entry->m_hResource)) {
            return entry->m_hResource;
        }
    }
    // The application's own resources stay reachable while another source is current.
    HINSTANCE application = AfxGetModuleState()->m_hCurrentInstanceHandle;
    if (application && application != current && holds(application)) {
        return application;
    }
    return nullptr;
}

}  // namespace

HINSTANCE AfxFindResourceHandle(LPCWSTR lpszName, LPCWSTR lpszType) {
    return Search([&](HINSTANCE source) { return ::FindResourceW(source, lpszName, lpszType) != nullptr; });
}

HINSTANCE AfxFindStringResourceHandle(UINT nID) {
    return Search([&](HINSTANCE source) { return !AfxLoadStringFrom(source, nID).empty(); });
}
