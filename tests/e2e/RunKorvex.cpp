/*
 * Builds the command line of korvex.exe and leaves the run to runProgram; the quoted settings key
 * goes before the caller's arguments.
 */
#include "tests/e2e/RunKorvex.h"

namespace kxtest {

ProgramRun runKorvex(const std::wstring& arguments, const std::wstring& folder, const SettingsRoot& settings) {
    return runKorvexAsGiven(L"--settings-root \"" + settings.key() + L"\" " + arguments, folder);
}

ProgramRun runKorvexAsGiven(const std::wstring& arguments, const std::wstring& folder) {
    return runProgram(programFolder() + L"korvex.exe", arguments, folder);
}

}  // namespace kxtest
