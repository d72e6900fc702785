#include "framework/DialogTemplate.h"

#include "framework/ResourceSearch.h"

AfxDialogTemplate AfxFindDialogTemplate(UINT nIDTemplate) {
    const LPCWSTR name = MAKEINTRESOURCEW(nIDTemplate);
    HINSTANCE source = AfxFindResourceHandle(name, RT_DIALOG);
    if (!source) {
        return {};
    }
    HRSRC found = ::FindResourceW(source, name, RT_DIALOG);
    HGLOBAL loaded = found ? ::LoadResource(source, found) : nullptr;
    const auto* dialog = loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
    if (!dialog) {
        return {};
    }
    return {source, dialog};
}
