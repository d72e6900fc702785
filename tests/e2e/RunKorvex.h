#pragma once
#include <string>
#include "tests/e2e/RunProgram.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/SettingsRoot.h"

namespace kxtest {

// Runs korvex.exe (beside this test program) in folder, its dialog settings kept under
// settings' key (--settings-root before the arguments), as runProgram runs a program.
ProgramRun runKorvex(const std::wstring& arguments, const std::wstring& folder, const SettingsRoot& settings);

// The same with exactly these arguments and no settings root of the test's: only for command
// lines that korvex.exe refuses before it loads anything, as the tests of the option itself
// need.
ProgramRun runKorvexAsGiven(const std::wstring& arguments, const std::wstring& folder);

}  // namespace kxtest
