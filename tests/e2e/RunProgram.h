#pragma once
#include <string>

namespace kxtest {

struct ProgramRun {
    unsigned long exitCode;
    std::string output;  // standard output and standard error, UTF-8
};

// Runs exe in folder with the command line "exe" arguments and waits for it to end; a run
// longer than 30 s is stopped (exit code 99) and fails the caller's expectations. The
// program inherits no handle of this process but its output pipe, and the output is
// complete once the program has ended, even while a process it started holds the pipe open.
ProgramRun runProgram(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder);

}  // namespace kxtest
