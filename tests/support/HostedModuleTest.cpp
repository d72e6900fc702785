#include "tests/support/HostedModuleTest.h"

#include "korvex/core/Documents.h"
#include "korvex/core/Utf8.h"

namespace kxtest {

void HostedModuleTest::SetUp() {
    HostTest::SetUp();
    for (const std::wstring& file : m_setUp.ownFolderWith) {
        copyFile(programFolder() + file, m_folder.file(file));
    }
    if (m_setUp.start != ModuleAtStart::absent) {
        m_module.emplace(moduleFolder());
        ASSERT_TRUE(m_module->mapped()) << "vorlik.dll in " << korvex::toUtf8(moduleFolder());
    }
    if (m_setUp.start == ModuleAtStart::loaded) {
        ASSERT_EQ(m_module->send(KxRx::kInitAppMsg), KxRx::kRetOK);
    }
    if (m_setUp.sample != nullptr) {
        writeBytes(m_folder.file(L"plan.dwg"), readBytes(samplePath(m_setUp.sample)));
        ASSERT_TRUE(korvex::Documents::instance().open(m_folder.file(L"plan.dwg")));
    }
}

void HostedModuleTest::TearDown() {
    // As the host ends: a module that is not loaded has nothing to do for the message.
    if (m_module && m_module->mapped()) {
        m_module->send(KxRx::kUnloadAppMsg);
    }
    m_module.reset();
    HostTest::TearDown();
}

std::wstring HostedModuleTest::moduleFolder() const {
    return m_setUp.ownFolderWith.empty() ? programFolder() : m_folder.path();
}

}  // namespace kxtest
