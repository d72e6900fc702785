#pragma once

namespace vorlik {

// Names under which the module is known to the host; load and unload must agree on them.
inline constexpr wchar_t kCommandGroup[] = L"KORX_DWGPROPS";
inline constexpr wchar_t kCommandGlobalName[] = L"DWGPROPS";
inline constexpr wchar_t kCommandLineGlobalName[] = L"DWGPROP";
inline constexpr wchar_t kServiceName[] = L"KorxSummaryInfoUI";

// Keys of the host's system registry.
inline constexpr wchar_t kEditorKey[] = L"KxEditor";
inline constexpr wchar_t kCommandStackKey[] = L"KORX_REGISTERED_COMMANDS";
inline constexpr wchar_t kServiceDictionaryKey[] = L"ServiceDictionary";

}  // namespace vorlik
