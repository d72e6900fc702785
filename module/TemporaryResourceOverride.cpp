/*
 * Swaps the framework's current resource handle in the constructor and restores the saved one in
 * the destructor, so nested overrides must end in reverse order of creation.
 */
#include "module/TemporaryResourceOverride.h"

#include "framework/ModuleState.h"

namespace vorlik {

CTemporaryResourceOverride::CTemporaryResourceOverride(HINSTANCE resources)
    : m_previous(AfxGetModuleState()->m_hCurrentResourceHandle) {
    if (m_previous != resources) {
        AfxGetModuleState()->m_hCurrentResourceHandle = resources;
    }
}

CTemporaryResourceOverride::~CTemporaryResourceOverride() {
    if (AfxGetModuleState()->m_hCurrentResourceHandle != m_previous) {
        AfxGetModuleState()->m_hCurrentResourceHandle = m_previous;
    }
}

}  // namespace vorlik
