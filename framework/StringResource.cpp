#include "framework/StringResource.h"

#include "framework/ResourceSearch.h"

std::wstring AfxLoadStringFrom(HINSTANCE hInstance, UINT nID) {
    if (!hInstance || nID > 0xFFFF) {
        return {};
    }
    // Strings are kept in blocks of 16: block n+1 holds strings 16n to 16n+15, each as a
    // length followed by that many characters. The walk never reads past the block.
    HRSRC block = ::FindResourceW(hInstance, MAKEINTRESOURCEW(nID / 16 + 1), RT_STRING);
    if (!block) {
        return {};
    }
    HGLOBAL loaded = ::LoadResource(hInstance, block);
    const auto* data = loaded ? static_cast<const WCHAR*>(::LockResource(loaded)) : nullptr;
    const DWORD bytes = ::SizeofResource(hInstance, block);
    if (!data) {
        return {};
    }
    const size_t units = bytes / sizeof(WCHAR);
    size_t pos = 0;
    for (UINT index = 0; index < nID % 16; ++index) {
        if (pos >= units) {
            return {};
        }
        pos += 1 + data[pos];
    }
    if (pos >= units) {
        return {};
    }
    const size_t length = data[pos];
    if (length > units - pos - 1) {
        return {};
    }
    return std::wstring(data + pos + 1, length);
}

std::wstring AfxLoadString(UINT nID) {
    HINSTANCE source = AfxFindStringResourceHandle(nID);
    return source ? AfxLoadStringFrom(source, nID) : std::wstring();
}
