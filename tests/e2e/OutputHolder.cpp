// A program for the tests of the end-to-end runner. It starts a copy of itself that inherits
// its output and holds it open until the test ends that copy, names the copy's process and
// ends at once: the desktop process that the first window of a session starts holds the
// host's output open so.
#include <windows.h>
#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc > 1 && std::wstring(argv[1]) == L"--hold") {
        Sleep(INFINITE);
        return 0;
    }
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
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --hold";
    PROCESS_INFORMATION holder{};
    if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &holder)) {
        return 1;
    }
    CloseHandle(holder.hThread);
    CloseHandle(holder.hProcess);
    std::printf("holder %lu\n", holder.dwProcessId);
    return 0;
}
