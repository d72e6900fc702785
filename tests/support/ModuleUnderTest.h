#pragma once
#include <windows.h>
#include <string>
#include "host/KxRxEntryPoint.h"
#include "tests/support/ProgramFolder.h"

namespace kxtest {

// vorlik.dll (or a copy of it under another name) mapped from a folder as the host maps it,
// with an application value of its own that the host knows as loaded; the messages are the
// test's to send. At its end the host forgets the value and the library is freed.
class ModuleUnderTest {
public:
    explicit ModuleUnderTest(const std::wstring& folder = programFolder(),
                             const std::wstring& fileName = L"vorlik.dll");
    ~ModuleUnderTest();
    ModuleUnderTest(const ModuleUnderTest&) = delete;
    ModuleUnderTest& operator=(const ModuleUnderTest&) = delete;

    // Whether the library is mapped and has its entry point.
    bool mapped() const { return m_entryPoint != nullptr; }
    HMODULE library() const { return m_library; }
    // The application value the host gave the module.
    void* app() { return &m_app; }

    // A message as the host sends it: with the module's application value, or another.
    KxRx::AppRetCode send(int message) { return send(message, app()); }
    KxRx::AppRetCode send(int message, void* appId) const;

private:
    HMODULE m_library;
    KxRxEntryPointFunction m_entryPoint = nullptr;
    int m_app = 0;
};

}  // namespace kxtest
