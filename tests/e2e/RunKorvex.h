#pragma once
#include <string>
#include "tests/support/SettingsRoot.h"

namespace kxtest {

struct ProgramRun {
    unsigned long exitCode;
    std::string output;  // standard output and standard error, UTF-8
};

// The folder of this test program, with its trailing backslash: the build's binaries, the
// host, its modules and the test modules.
std::wstring programFolder();

// Runs korvex.exe (beside this test program) in folder, its dialog settings kept under
// settings' key (--settings-root before the arguments), and waits for it to end; a run
// longer than 30 s is stopped and fails the caller's expectations.
ProgramRun runKorvex(const std::wstring& arguments, const std::wstring& folder, const SettingsRoot& settings);

// Runs the program at exe with the arguments in folder and waits for it to end; a run longer
// than 30 s is stopped.
ProgramRun runProgram(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder);

// The same with exactly these arguments and no settings root of the test's: only for command
// lines that korvex.exe refuses before it loads anything, as the tests of the option itself
// need.
ProgramRun runKorvexAsGiven(const std::wstring& arguments, const std::wstring& folder);

}  // namespace kxtest
