// A library whose code announces itself when it runs: planted under the resource library's
// name, it shows whether the module ever lets a library's code run.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        SetEnvironmentVariableW(L"KX_PLANTED_CODE_RAN", L"1");
    }
    return TRUE;
}
