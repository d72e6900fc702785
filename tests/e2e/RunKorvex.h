#pragma once
#include <string>

namespace kxtest {

struct ProgramRun {
    unsigned long exitCode;
    std::string output;  // standard output and standard error, UTF-8
};

// Runs korvex.exe (beside this test program) with the arguments, in folder, and waits for it
// to end; a run longer than 30 s is stopped and fails the caller's expectations.
ProgramRun runKorvex(const std::wstring& arguments, const std::wstring& folder);

}  // namespace kxtest
