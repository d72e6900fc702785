// An application module for the host's tests. It never unlocks itself, so the host must keep
// it loaded until it ends. Its command KXTESTRUN (local name PROBELAUF) and its unload leave
// marks in the current folder, for the test to read after the host has ended; its command
// KXTESTSEARCH looks for the planted test library by name alone, as any code in the host's
// process may, and notes whether it was found.
#include <windows.h>
#include <string>
#include "host/KxRxEntryPoint.h"
#include "tests/e2e/TestModuleCommandStack.h"

namespace {

void appendMark(const wchar_t* file, const char* mark) {
    const HANDLE out =
        CreateFileW(file, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(out, mark, static_cast<DWORD>(std::char_traits<char>::length(mark)), &written, nullptr);
        CloseHandle(out);
    }
}

void testCommand() {
    appendMark(L"test-module-ran.txt", "ran\n");
}

void searchCommand() {
    const HMODULE found = LoadLibraryW(L"e2e_planted_dependency.dll");
    appendMark(L"test-module-search.txt", found != nullptr ? "found\n" : "not found\n");
    if (found != nullptr) {
        FreeLibrary(found);
    }
}

}  // namespace

extern "C" __declspec(dllexport) KxRx::AppRetCode kxrxEntryPoint(KxRx::AppMsgCode message, void*) noexcept {
    KxEdCommandStack* commands = kxtest::testModuleCommandStack();
    if (message == KxRx::kInitAppMsg && commands != nullptr) {
        commands->addCommand(L"KXTEST", L"KXTESTRUN", L"PROBELAUF", 0, testCommand);
        commands->addCommand(L"KXTEST", L"KXTESTSEARCH", L"PROBESUCHE", 0, searchCommand);
    } else if (message == KxRx::kUnloadAppMsg) {
        if (commands != nullptr) {
            commands->removeGroup(L"KXTEST");
        }
        appendMark(L"test-module-unloaded.txt", "unloaded\n");
    }
    return KxRx::kRetOK;
}
