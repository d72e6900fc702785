#pragma once
#include <functional>
#include <string>
#include <vector>
#include "tests/support/SettingsRoot.h"
#include "tests/support/TempFolder.h"

namespace kxbench {

// korvex.exe (beside the benchmark program) run on scripts in a folder of the benchmark's
// own, its dialog settings under a key of its own.
class Host {
public:
    const kxtest::TempFolder& folder() const { return m_folder; }

    // Writes the commands as a script of that name, followed by QUIT, and gives the work of
    // running the host on it: the milliseconds from starting the host to its end. The work
    // throws, with the host's output, when the host ends with any status but 0.
    std::function<double()> script(const std::wstring& name, const std::vector<std::wstring>& commands) const;

private:
    kxtest::TempFolder m_folder;
    kxtest::SettingsRoot m_settings{L"bench"};
};

// The commands repeated count times, one after another.
std::vector<std::wstring> repeated(const std::vector<std::wstring>& commands, int count);
// A path in double quotes, as a command's argument.
std::wstring quoted(const std::wstring& path);

}  // namespace kxbench
