/*
 * Swaps the hook in the shared slot and hands back the old one, which a scope keeps to restore;
 * nested scopes must end innermost first.
 */
#include "framework/ModalHook.h"

#include "framework/ModalState.h"

AfxModalHook AfxSetModalHook(AfxModalHook hook) {
    AfxModalHook previous = std::move(AfxModalHookSlot());
    AfxModalHookSlot() = std::move(hook);
    return previous;
}

CModalHookScope::CModalHookScope(AfxModalHook hook) : m_previous(AfxSetModalHook(std::move(hook))) {}

CModalHookScope::~CModalHookScope() {
    AfxSetModalHook(std::move(m_previous));
}
