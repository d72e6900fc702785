#pragma once
#include <string>

namespace korvex::app {

// Why key cannot be the root of the host's dialog settings, a key below HKEY_CURRENT_USER;
// empty when it can. It must name a key of its own: relative, with no empty name between
// backslashes, no control characters, and within the registry's 255 characters for a key name.
std::wstring settingsRootProblem(const std::wstring& key);

}  // namespace korvex::app
