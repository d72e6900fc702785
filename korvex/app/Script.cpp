#include "korvex/app/Script.h"

#include "korvex/core/FileContents.h"
#include "korvex/core/Utf8.h"

namespace korvex::app {

namespace {

// A script is a list of commands typed by a person or written by a tool; anything larger is
// not one.
constexpr std::uint64_t kLargestScript = 16ull * 1024 * 1024;

}  // namespace

std::optional<std::vector<std::wstring>> readScript(const std::wstring& path, std::wstring& error) {
    FileContents contents = readFileContents(path, kLargestScript);
    if (!contents.outcome) {
        error = contents.outcome.message;
        return std::nullopt;
    }
    std::string& bytes = contents.bytes;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.erase(0, 3);
    }
    const std::optional<std::wstring> text = fromUtf8(bytes);
    if (!text) {
        error = L"it is not UTF-8 text";
        return std::nullopt;
    }
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find(L'\n', start);
        if (end == std::wstring::npos) {
            end = text->size();
        }
        std::wstring line = text->substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

int runCommands(CommandLine& commands, const std::function<std::optional<std::wstring>()>& nextLine) {
    while (const std::optional<std::wstring> line = nextLine()) {
        if (line->starts_with(L';')) {
            continue;
        }
        switch (commands.execute(*line)) {
            case CommandResult::done:
                break;
            case CommandResult::quit:
                return 0;
            case CommandResult::failed:
                return 1;
        }
    }
    return 0;
}

}  // namespace korvex::app
