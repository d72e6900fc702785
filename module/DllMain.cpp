#include <windows.h>
#include "module/ModuleState.h"

// Keeps the module's own instance; the load message needs it to find the resource library
// beside the module and to register the module with the UI framework.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        vorlik::moduleState().instance = instance;
    }
    return TRUE;
}
