/*
 * Loads application modules, talks to each through its entry point and frees them again. load adds
 * a module to m_modules only after it has accepted the load message; unload and unloadAll both end
 * in unloadModule, which sends the unload message. The address of a module's Module object is the
 * identity given to the entry point and to the applications registry. That object also owns the
 * library, so erasing it from the list frees the library.
 */
#include "korvex/app/ModuleHost.h"

#include <algorithm>
#include "korvex/core/Applications.h"
#include "korvex/core/CommandStack.h"
#include "korvex/core/FilePaths.h"
#include "korvex/core/SystemMessage.h"
#include "korvex/core/TextCompare.h"

namespace korvex::app {
namespace {

std::vector<std::wstring> commandNames() {
    std::vector<std::wstring> names;
    for (const CommandStack::Command& command : CommandStack::instance().commands()) {
        names.push_back(command.globalName);
    }
    return names;
}

// The commands of now that were not there before, as "A, B", or "none".
std::wstring addedCommands(const std::vector<std::wstring>& before) {
    std::wstring added;
    for (const std::wstring& name : commandNames()) {
        if (std::find(before.begin(), before.end(), name) == before.end()) {
            added += (added.empty() ? L"" : L", ") + name;
        }
    }
    return added.empty() ? L"none" : added;
}

// Why the module at fullPath did not load. A module that is there but reported as not found
// is missing a library it needs.
std::wstring loadFailure(const std::wstring& fullPath, DWORD error) {
    const bool notFound =
        error == ERROR_MOD_NOT_FOUND || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    // These codes alone do not tell a missing module from a missing dependency, so the file itself
    // is looked for.
    if (notFound && GetFileAttributesW(fullPath.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return L"a library it needs is neither in its own folder nor in the system's (" + systemMessage(error) + L").";
    }
    return systemMessage(error, fullPath) + L".";
}

}  // namespace

ModuleHost::~ModuleHost() {
    // Modules must hear the unload message while the host still exists; after an explicit
    // unloadAll the list is empty and this does nothing.
    unloadAll();
}

ModuleHost::Modules::iterator ModuleHost::find(const std::wstring& name) {
    return std::find_if(m_modules.begin(), m_modules.end(), [&](const std::unique_ptr<Module>& module) {
        // The second comparison lets "vorlik" find vorlik.dll.
        return equalNoCase(module->fileName, name) || equalNoCase(module->fileName, name + L".dll");
    });
}

Outcome ModuleHost::load(const std::wstring& path) {
    const std::wstring fullPath = fullPathOf(path);
    if (fullPath.empty()) {
        return Outcome::failure(L"Cannot load the module \"" + path + L"\": it is not a valid file name.");
    }
    const std::wstring fileName = fileNameOf(fullPath);
    // Only the file name counts, as unload finds modules by it: a file of the same name in another
    // folder is refused too.
    if (find(fileName) != m_modules.end()) {
        return Outcome::failure(L"A module named " + fileName + L" is loaded already.");
    }
    // The libraries the module needs come from its own folder and the system's only, never
    // from the current folder.
    auto module = std::make_unique<Module>();
    module->fileName = fileName;
    module->library.reset(
        LoadLibraryExW(fullPath.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
    if (!module->library) {
        return Outcome::failure(L"Cannot load the module \"" + fullPath + L"\": " +
                                loadFailure(fullPath, GetLastError()));
    }
    module->entryPoint = reinterpret_cast<KxRxEntryPointFunction>(
        reinterpret_cast<void*>(GetProcAddress(module->library.get(), kKxRxEntryPointName)));
    if (module->entryPoint == nullptr) {
        // Returning here destroys the Module, which frees the library again.
        return Outcome::failure(fileName + L" is not an application module: it has no kxrxEntryPoint.");
    }
    // The Module lives on the heap by itself, so this address stays the same when the pointer
    // moves into m_modules and when that vector grows.
    void* const appId = module.get();
    // The module is registered before its entry point runs, so that it is already known to the
    // registry while it handles the load message.
    applications::loaded(appId);
    const std::vector<std::wstring> before = commandNames();
    if (module->entryPoint(KxRx::kInitAppMsg, appId) != KxRx::kRetOK) {
        applications::unloaded(appId);
        return Outcome::failure(fileName + L" refused to load.");
    }
    m_modules.push_back(std::move(module));
    return Outcome::success(L"Loaded " + fileName + L" (commands: " + addedCommands(before) + L").");
}

Outcome ModuleHost::unload(const std::wstring& name) {
    const auto module = find(name);
    if (module == m_modules.end()) {
        return Outcome::failure(L"No module named " + name + L" is loaded.");
    }
    // Copied, because unloadModule destroys the Module and its name with it, and the message needs
    // the name afterwards.
    const std::wstring fileName = (*module)->fileName;
    if (applications::isLocked(module->get())) {
        return Outcome::failure(fileName + L" is locked: another module depends on it, so it stays loaded.");
    }
    if (!unloadModule(module, false)) {
        return Outcome::failure(fileName + L" refused to unload and stays loaded.");
    }
    return Outcome::success(L"Unloaded " + fileName + L".");
}

void ModuleHost::unloadAll() {
    while (!m_modules.empty()) {
        // Being forced, each pass removes one module even if it refuses, so the loop ends. Newest
        // first means a module goes before the older ones it may depend on.
        unloadModule(std::prev(m_modules.end()), true);
    }
}

bool ModuleHost::unloadModule(Modules::iterator module, bool forced) {
    void* const appId = module->get();
    // The message is sent first, while the module's code is still in memory; the erase below frees
    // the library.
    const bool agreed = (*module)->entryPoint(KxRx::kUnloadAppMsg, appId) == KxRx::kRetOK;
    if (!agreed && !forced) {
        return false;
    }
    applications::unloaded(appId);
    m_modules.erase(module);
    // A forced module that refused gives false here although it is gone; unloadAll ignores the
    // result.
    return agreed;
}

}  // namespace korvex::app
