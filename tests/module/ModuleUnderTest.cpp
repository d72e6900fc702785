/*
 * Holds one reference to the library for the object's lifetime and passes messages straight to its
 * entry point.
 */
#include "tests/module/ModuleUnderTest.h"

namespace kxtest {

// The folder must end in a separator, since the two names are simply joined.
ModuleUnderTest::ModuleUnderTest(const std::wstring& folder, const std::wstring& fileName)
    : m_library(LoadLibraryW((folder + fileName).c_str())) {
    if (m_library != nullptr) {
        m_entryPoint = reinterpret_cast<KxRxEntryPointFunction>(
            reinterpret_cast<void*>(GetProcAddress(m_library, kKxRxEntryPointName)));
    }
}

ModuleUnderTest::~ModuleUnderTest() {
    if (m_library != nullptr) {
        FreeLibrary(m_library);
    }
}

// Call only once loaded() is true.
KxRx::AppRetCode ModuleUnderTest::send(int message, void* appId) const {
    return m_entryPoint(static_cast<KxRx::AppMsgCode>(message), appId);
}

}  // namespace kxtest
