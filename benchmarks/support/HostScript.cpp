/*
 * Times whole runs of the host process: a script is written to disk once, and each call of the
 * returned work starts the host on it anew.
 */
#include "benchmarks/support/HostScript.h"

#include <stdexcept>
#include "benchmarks/support/SideBySide.h"
#include "korvex/core/Utf8.h"
#include "tests/e2e/RunKorvex.h"

namespace kxbench {

std::function<double()> Host::script(const std::wstring& name, const std::vector<std::wstring>& commands) const {
    std::wstring text;
    for (const std::wstring& command : commands) {
        text += command + L"\n";
    }
    text += L"QUIT\n";
    const std::wstring path = m_folder.file(name);
    kxtest::writeBytes(path, korvex::toUtf8(text));
    const std::wstring arguments = L"--script " + quoted(path);
    // The work keeps a pointer to this Host, so the Host must outlive it and stay where it is; the
    // strings are copied.
    return [this, arguments, name] {
        kxtest::ProgramRun run{};
        const double milliseconds =
            millisecondsOf([&] { run = kxtest::runKorvex(arguments, m_folder.path(), m_settings); });
        if (run.exitCode != 0) {
            throw std::runtime_error("korvex.exe failed on " + korvex::toUtf8(name) + " (status " +
                                     std::to_string(run.exitCode) + "):\n" + run.output);
        }
        return milliseconds;
    };
}

// Two commands A and B with count 2 give A, B, A, B; a count of zero or less gives none.
std::vector<std::wstring> repeated(const std::vector<std::wstring>& commands, int count) {
    std::vector<std::wstring> all;
    for (int i = 0; i < count; ++i) {
        all.insert(all.end(), commands.begin(), commands.end());
    }
    return all;
}

std::wstring quoted(const std::wstring& path) {
    return L"\"" + path + L"\"";
}

}  // namespace kxbench
