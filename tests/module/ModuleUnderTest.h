#pragma once
#include <windows.h>
#include <string>
#include "host/KxRxEntryPoint.h"

namespace kxtest {

// vorlik.dll (or a copy of it under another name) loaded from a folder as the host loads it,
// and freed again at the end.
class ModuleUnderTest {
public:
    explicit ModuleUnderTest(const std::wstring& folder, const std::wstring& fileName = L"vorlik.dll");
    ~ModuleUnderTest();
    ModuleUnderTest(const ModuleUnderTest&) = delete;
    ModuleUnderTest& operator=(const ModuleUnderTest&) = delete;

    bool loaded() const { return m_entryPoint != nullptr; }
    HMODULE library() const { return m_library; }
    KxRx::AppRetCode send(int message, void* appId) const;

private:
    HMODULE m_library;
    KxRxEntryPointFunction m_entryPoint = nullptr;
};

}  // namespace kxtest
