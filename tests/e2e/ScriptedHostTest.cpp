/*
 * Carries a script test from start to end: a sample is copied into the test's folder, the host
 * runs there on a script, and the drawing it saved is read back as JSON.
 */
#include "tests/e2e/ScriptedHostTest.h"

namespace kxtest {

std::wstring ScriptedHostTest::copyOfSample(const std::wstring& sample, const std::wstring& name) {
    const std::wstring copy = m_folder.file(name);
    writeBytes(copy, readBytes(samplePath(sample)));
    return copy;
}

ProgramRun ScriptedHostTest::runScript(const std::string& script) {
    writeBytes(m_folder.file(L"commands.scr"), script);
    return runKorvex(L"--script commands.scr", m_folder.path(), m_settings);
}

nlohmann::ordered_json ScriptedHostTest::drawing(const std::wstring& name) const {
    // Text that is not valid JSON makes parse throw, which fails the calling test.
    return nlohmann::ordered_json::parse(readBytes(m_folder.file(name)));
}

}  // namespace kxtest
