#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include "tests/e2e/RunKorvex.h"
#include "tests/support/SettingsRoot.h"
#include "tests/support/TempFolder.h"

namespace kxtest {

// Base of the tests that run korvex.exe on a script: in a folder of the test's own, with the
// dialog settings under a key of the test's own.
class ScriptedHostTest : public ::testing::Test {
protected:
    // A copy of the sample in the test's folder, named name; its path.
    std::wstring copyOfSample(const std::wstring& sample, const std::wstring& name);
    // Runs the host in the folder on script, written there as commands.scr.
    ProgramRun runScript(const std::string& script);
    // The drawing of that name in the folder, as it was saved.
    nlohmann::ordered_json drawing(const std::wstring& name) const;

    TempFolder m_folder;
    SettingsRoot m_settings{L"e2e"};
};

}  // namespace kxtest
