#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include "host/KxRxEntryPoint.h"
#include "korvex/core/Outcome.h"

namespace korvex::app {

// The application modules the host has loaded, each driven through its kxrxEntryPoint. A
// module is known by its file name (vorlik.dll, or vorlik); the value the host hands it with
// the load message identifies it in every later lock, unlock and registration.
class ModuleHost {
public:
    ModuleHost() = default;
    ModuleHost(const ModuleHost&) = delete;
    ModuleHost& operator=(const ModuleHost&) = delete;
    ~ModuleHost();

    // Loads the module at path (a relative path is taken from the current folder) and sends
    // it the load message. On success the message names the commands the module added.
    Outcome load(const std::wstring& path);
    // Sends the module the unload message and frees it, unless it is locked (another module
    // depends on it) or refuses.
    Outcome unload(const std::wstring& name);
    // Unloads every module, the newest first, locked or not: the host is ending.
    void unloadAll();

private:
    struct FreeLibraryDeleter {
        void operator()(HMODULE library) const noexcept { FreeLibrary(library); }
    };
    struct Module {
        std::wstring fileName;
        std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeLibraryDeleter> library;
        KxRxEntryPointFunction entryPoint;
    };
    using Modules = std::vector<std::unique_ptr<Module>>;

    Modules::iterator find(const std::wstring& name);
    // Sends the unload message; the module is forgotten and freed only when it agrees, or
    // when forced at the end.
    bool unloadModule(Modules::iterator module, bool forced);

    Modules m_modules;
};

}  // namespace korvex::app
