#include "tests/support/ModuleUnderTest.h"

#include "korvex/core/Applications.h"

namespace kxtest {

ModuleUnderTest::ModuleUnderTest(const std::wstring& folder, const std::wstring& fileName)
    : m_library(LoadLibraryW((folder + fileName).c_str())) {
    if (m_library != nullptr) {
        m_entryPoint = reinterpret_cast<KxRxEntryPointFunction>(
            reinterpret_cast<void*>(GetProcAddress(m_library, kKxRxEntryPointName)));
    }
    korvex::applications::loaded(&m_app);
}

ModuleUnderTest::~ModuleUnderTest() {
    korvex::applications::unloaded(&m_app);
    if (m_library != nullptr) {
        FreeLibrary(m_library);
    }
}

KxRx::AppRetCode ModuleUnderTest::send(int message, void* appId) const {
    return m_entryPoint(static_cast<KxRx::AppMsgCode>(message), appId);
}

}  // namespace kxtest
