#pragma once
#include "korvex/core/CommandStack.h"
#include "korvex/core/Dictionary.h"
#include "korvex/core/Editor.h"
#include "korvex/core/RecordingDictionary.h"

namespace korvex {

// The host's system registry and the objects it holds from the start: the editor under
// "KxEditor", the command stack under "KORX_REGISTERED_COMMANDS" and the services under
// "ServiceDictionary", each as the host hands it out, recording the calls made of it. The host
// itself always reaches these objects directly; only modules look them up by key, so a test
// may put a foreign object under a key without the host losing its own.
struct SystemObjects {
    SystemObjects();
    SystemObjects(const SystemObjects&) = delete;
    SystemObjects& operator=(const SystemObjects&) = delete;

    RecordingDictionary registry;
    Editor* editor;
    CommandStack* commands;
    Dictionary* services;
};

SystemObjects& systemObjects();

inline constexpr const wchar_t* kEditorKey = L"KxEditor";
inline constexpr const wchar_t* kCommandsKey = L"KORX_REGISTERED_COMMANDS";
inline constexpr const wchar_t* kServicesKey = L"ServiceDictionary";

}  // namespace korvex
