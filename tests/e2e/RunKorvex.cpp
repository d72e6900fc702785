/*
 * Finds korvex.exe beside the running test program and passes it to runProgram, with or without a
 * settings root before the arguments.
 */
#include "tests/e2e/RunKorvex.h"

#include <windows.h>

namespace kxtest {

std::wstring programFolder() {
    wchar_t self[MAX_PATH];
    const std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
    // Without a backslash, npos + 1 is 0 and the folder comes out empty.
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

ProgramRun runKorvex(const std::wstring& arguments, const std::wstring& folder, const SettingsRoot& settings) {
    return runKorvexAsGiven(L"--settings-root \"" + settings.key() + L"\" " + arguments, folder);
}

ProgramRun runKorvexAsGiven(const std::wstring& arguments, const std::wstring& folder) {
    return runProgram(programFolder() + L"korvex.exe", arguments, folder);
}

}  // namespace kxtest
