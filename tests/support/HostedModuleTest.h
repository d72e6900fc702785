#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/DialogSettingsRoot.h"
#include "tests/support/HostTest.h"
#include "tests/support/ModuleUnderTest.h"
#include "tests/support/TempFolder.h"

namespace kxtest {

// How far the fixture takes the module before each test.
enum class ModuleAtStart {
    absent,  // not mapped: the test maps one itself, or one for each of its cases
    mapped,  // mapped, its application value known to the host, not sent the load message
    loaded,  // sent the load message too, which it accepted
};

// Where the tests of the module differ in what they need before they start.
struct ModuleSetUp {
    ModuleAtStart start = ModuleAtStart::loaded;
    // Empty: the module is mapped from the program's folder, beside the resource libraries the
    // build made. Otherwise from the test's folder, into which these files of the program's
    // folder are copied first, vorlik.dll among them; the test places any others there.
    std::vector<std::wstring> ownFolderWith = {};
    // The sample drawing whose copy, plan.dwg in the test's folder, is opened as the working
    // drawing once the module is there; none when null.
    const wchar_t* sample = nullptr;
};

// Base of the tests of the built vorlik.dll in the host, as the host runs it: the host
// fixture's checks, a folder of the test's own, the dialogs' settings under a key of the
// test's own, and the module as far as the set-up says. At the end the module is unloaded
// and freed before the host fixture checks what was left unreleased.
class HostedModuleTest : public HostTest {
protected:
    explicit HostedModuleTest(ModuleSetUp setUp) : m_setUp(std::move(setUp)) {}
    void SetUp() override;
    void TearDown() override;

    // The module that the set-up mapped.
    ModuleUnderTest& module() { return *m_module; }
    // The folder it is mapped from, with its trailing backslash.
    std::wstring moduleFolder() const;

    TempFolder m_folder;

private:
    ModuleSetUp m_setUp;
    DialogSettingsRoot m_settings{L"module"};
    std::optional<ModuleUnderTest> m_module;
};

}  // namespace kxtest
