// A library that another test module imports from, built away from the host's folder. The
// moment it is loaded, wherever it was found, it leaves a mark in the current folder: the
// tests plant it where the host must never take it from and look for the mark.
#include <windows.h>

extern "C" __declspec(dllexport) int plantedDependencyValue() {
    return 42;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        const HANDLE mark = CreateFileW(L"planted-library-ran.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (mark != INVALID_HANDLE_VALUE) {
            CloseHandle(mark);
        }
    }
    return TRUE;
}
