// A program for the tests of the end-to-end runner, which it tells what it was given.
//   e2e_runner_probe hold       starts a copy of itself that inherits its output and holds it
//                               open until the test ends that copy, prints "holder PID" and ends
//                               at once: the desktop process that the first window of a session
//                               starts holds the host's output open so
//   e2e_runner_probe has HANDLE prints "inherited" or "not inherited": whether HANDLE (hex), a
//                               handle of the test's, is open in this process
#include <windows.h>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

int startHolder() {
    wchar_t self[MAX_PATH];
    if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) {
        return 1;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --holding";
    PROCESS_INFORMATION holder{};
    if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &holder)) {
        return 1;
    }
    CloseHandle(holder.hThread);
    CloseHandle(holder.hProcess);
    std::printf("holder %lu\n", holder.dwProcessId);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"--holding") {
        Sleep(INFINITE);
    }
    if (mode == L"hold") {
        return startHolder();
    }
    if (mode == L"has" && argc > 2) {
        const auto value = static_cast<ULONG_PTR>(std::wcstoull(argv[2], nullptr, 16));
        DWORD flags = 0;
        std::printf(GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? "inherited\n" : "not inherited\n");
        return 0;
    }
    return 2;
}
