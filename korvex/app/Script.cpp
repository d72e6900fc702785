#include "korvex/app/Script.h"

#include <windows.h>
#include "korvex/core/SystemMessage.h"
#include "korvex/core/Utf8.h"

namespace korvex::app {

std::optional<std::vector<std::wstring>> readScript(const std::wstring& path, std::wstring& error) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = systemMessage(GetLastError());
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    CloseHandle(file);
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
