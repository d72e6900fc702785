#include "tests/e2e/RunKorvex.h"

#include <windows.h>
#include <stdexcept>
#include <thread>

namespace kxtest {

std::wstring programFolder() {
    wchar_t self[MAX_PATH];
    const std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

ProgramRun runKorvex(const std::wstring& arguments, const std::wstring& folder, const SettingsRoot& settings) {
    return runKorvexAsGiven(L"--settings-root \"" + settings.key() + L"\" " + arguments, folder);
}

ProgramRun runKorvexAsGiven(const std::wstring& arguments, const std::wstring& folder) {
    return runProgram(programFolder() + L"korvex.exe", arguments, folder);
}

ProgramRun runProgram(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        throw std::runtime_error("no pipe");
    }
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        folder.c_str(), &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        throw std::runtime_error("the program did not start");
    }
    ProgramRun run{0, {}};
    // Read on a thread of its own: a host that hangs keeps its end of the pipe open, and the
    // time limit must still end it.
    std::thread reader([&run, readEnd] {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            run.output.append(buffer, got);
        }
    });
    if (WaitForSingleObject(process.hProcess, 30'000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    reader.join();
    CloseHandle(readEnd);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

}  // namespace kxtest
