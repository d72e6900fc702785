/*
 * Tests a registry key text against one rule after another and returns the reason for the first
 * one it breaks.
 */
#include "korvex/app/SettingsRoot.h"

#include <algorithm>

namespace korvex::app {
namespace {

constexpr std::size_t kLongestKey = 255;

}  // namespace

std::wstring settingsRootProblem(const std::wstring& key) {
    // Comes first: front and back below need at least one character.
    if (key.empty()) {
        return L"it is empty";
    }
    if (key.front() == L'\\') {
        return L"it must be a key below HKEY_CURRENT_USER, without a leading backslash";
    }
    if (key.back() == L'\\') {
        return L"it ends with a backslash";
    }
    if (key.find(L"\\\\") != std::wstring::npos) {
        return L"it has an empty key name between two backslashes";
    }
    if (std::any_of(key.begin(), key.end(), [](wchar_t c) { return c < L' ' || c == 0x7F; })) {
        return L"it holds a control character";
    }
    // Counts the whole text, backslashes included: 255 characters pass, 256 do not.
    if (key.size() > kLongestKey) {
        return L"it is longer than " + std::to_wstring(kLongestKey) + L" characters";
    }
    return {};
}

}  // namespace korvex::app
