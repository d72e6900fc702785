#include "korvex/core/FreeHook.h"

#include <windows.h>
#include <psapi.h>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/TextCompare.h"

namespace korvex::ownership {
namespace {

using FreeFunction = void(__cdecl*)(void*);

void __cdecl routedFree(void* address);

struct Slot {
    FreeFunction* entry;
    FreeFunction original;
};

// The loader's notification of modules coming and going (ntdll; no SDK header declares it).
constexpr ULONG kModuleLoaded = 1;
using DllNotification = void(CALLBACK*)(ULONG reason, const void* data, void* context);
using RegisterDllNotification = LONG(NTAPI*)(ULONG flags, DllNotification notification, void* context, void** cookie);
using UnregisterDllNotification = LONG(NTAPI*)(void* cookie);

template <typename Function>
Function ntdllFunction(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

struct Router {
    std::mutex lock;
    FreeFunction realFree = nullptr;
    std::vector<Slot> slots;
    // Routing looks over every module of the process, far too slow for each text handed out;
    // only a module loaded since the last routing can have an entry that is not routed yet.
    // Without the loader's notification every routing looks over them all.
    std::atomic<bool> modulesLoaded{true};
    void* loadWatch = nullptr;

    Router() {
        if (const auto watch = ntdllFunction<RegisterDllNotification>("LdrRegisterDllNotification")) {
            watch(0, &Router::onModule, this, &loadWatch);
        }
    }

    static void CALLBACK onModule(ULONG reason, const void*, void* context) {
        if (reason == kModuleLoaded) {
            static_cast<Router*>(context)->modulesLoaded = true;
        }
    }

    // Points the import entries back at the real free when this DLL leaves the process, so
    // that no module calls into code that is gone; the loader stops calling it too.
    ~Router() {
        if (loadWatch) {
            if (const auto stop = ntdllFunction<UnregisterDllNotification>("LdrUnregisterDllNotification")) {
                stop(loadWatch);
            }
        }
        for (const Slot& slot : slots) {
            if (stillRouted(slot.entry)) {
                write(slot.entry, slot.original);
            }
        }
    }

    // A module unloaded since its entry was routed leaves the address unmapped, or to another
    // module: only an entry that still lies in a loaded module and still points at the router
    // is one of ours.
    static bool stillRouted(FreeFunction* entry) {
        HMODULE owner = nullptr;
        return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                  reinterpret_cast<LPCWSTR>(entry), &owner) &&
               *entry == &routedFree;
    }

    static void write(FreeFunction* entry, FreeFunction value) {
        DWORD old = 0;
        if (VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &old)) {
            *entry = value;
            VirtualProtect(entry, sizeof *entry, old, &old);
        }
    }
};

Router& router() {
    static Router theRouter;
    return theRouter;
}

HMODULE thisModule() {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&routeFreeOfLoadedModules), &self);
    return self;
}

bool isCrtName(const char* dll) {
    auto startsWith = [&](std::string_view prefix) { return _strnicmp(dll, prefix.data(), prefix.size()) == 0; };
    return startsWith("msvcrt") || startsWith("ucrtbase") || startsWith("api-ms-win-crt-heap");
}

// The import entries of free in module; visit(entry) for each.
template <typename Visit>
void forEachFreeImport(HMODULE module, Visit visit) {
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) {
        return;
    }
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE) {
        return;
    }
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return;
    }
    for (auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); desc->Name != 0;
         ++desc) {
        if (!isCrtName(reinterpret_cast<const char*>(base + desc->Name)) || desc->OriginalFirstThunk == 0) {
            continue;
        }
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->OriginalFirstThunk);
        auto* entries = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++entries) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                continue;
            }
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            // Up to and with the terminator: "free" exactly, not "freeze".
            if (std::strncmp(reinterpret_cast<const char*>(byName->Name), "free", sizeof "free") == 0) {
                visit(reinterpret_cast<FreeFunction*>(&entries->u1.Function));
            }
        }
    }
}

bool isSystemModule(HMODULE module) {
    wchar_t path[MAX_PATH];
    wchar_t windows[MAX_PATH];
    const DWORD pathLength = GetModuleFileNameW(module, path, MAX_PATH);
    const UINT windowsLength = GetWindowsDirectoryW(windows, MAX_PATH);
    if (pathLength == 0 || pathLength >= MAX_PATH || windowsLength == 0 || windowsLength >= MAX_PATH) {
        return true;
    }
    const std::wstring folder = std::wstring(windows, windowsLength) + L"\\";
    return pathLength >= folder.size() && equalNoCase(std::wstring(path, folder.size()), folder);
}

void __cdecl routedFree(void* address) {
    if (address == nullptr || release(address, Release::crtFree)) {
        return;
    }
    router().realFree(address);
}

}  // namespace

void routeFreeOfLoadedModules() {
    Router& r = router();
    // Taken before the look-over, so that a module loaded meanwhile is looked at next time.
    if (r.loadWatch && !r.modulesLoaded.exchange(false)) {
        return;
    }
    std::scoped_lock guard(r.lock);
    const HMODULE self = thisModule();
    if (r.realFree == nullptr) {
        // The free this DLL itself imports is the one its texts are released with.
        forEachFreeImport(self, [&](FreeFunction* entry) { r.realFree = *entry; });
        if (r.realFree == nullptr) {
            r.modulesLoaded = true;
            return;
        }
    }
    // Entries of modules unloaded since are forgotten, so reloading a module does not pile up.
    std::erase_if(r.slots, [](const Slot& slot) { return !Router::stillRouted(slot.entry); });
    std::vector<HMODULE> modules(256);
    DWORD needed = 0;
    while (EnumProcessModules(GetCurrentProcess(), modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)),
                              &needed) &&
           needed > modules.size() * sizeof(HMODULE)) {
        modules.resize(needed / sizeof(HMODULE));
    }
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
    for (HMODULE module : modules) {
        if (module == self || isSystemModule(module)) {
            continue;
        }
        forEachFreeImport(module, [&](FreeFunction* entry) {
            if (*entry == r.realFree) {
                r.slots.push_back({entry, *entry});
                Router::write(entry, &routedFree);
            }
        });
    }
}

}  // namespace korvex::ownership
