#pragma once
#include <map>
#include <memory>
#include <string>
#include "korvex/core/CommandStack.h"
#include "korvex/core/Dictionary.h"
#include "korvex/core/Editor.h"

namespace korvex {

// The host's system registry and the objects it holds from the start: the editor under
// "KxEditor", the command stack under "KORX_REGISTERED_COMMANDS" and the services under
// "ServiceDictionary". The host itself always reaches these objects directly; only modules
// look them up by key, so a test may put a foreign object under a key without the host losing
// its own.
struct SystemObjects {
    SystemObjects();
    SystemObjects(const SystemObjects&) = delete;
    SystemObjects& operator=(const SystemObjects&) = delete;

    Dictionary registry;
    Editor* editor;
    CommandStack* commands;
    Dictionary* services;
    // Objects taken out of the registry by the foreign-object seam, until it is undone.
    std::map<std::wstring, std::unique_ptr<KxRxObject>> displaced;
};

SystemObjects& systemObjects();

inline constexpr const wchar_t* kEditorKey = L"KxEditor";
inline constexpr const wchar_t* kCommandsKey = L"KORX_REGISTERED_COMMANDS";
inline constexpr const wchar_t* kServicesKey = L"ServiceDictionary";

}  // namespace korvex
