/*
 * Reads a script into lines and runs them as commands until the lines end, a command quits or
 * something fails. ScriptLines hands out each line once: next and nextDialogLine share one
 * position, so lines taken for a dialog while a command runs are not seen again by runCommands.
 * Comment lines, which start with a semicolon, are passed over by both.
 */
#include "korvex/app/Script.h"

#include <windows.h>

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
    // The error is set only when the result is empty; an empty script is no failure and gives an
    // empty list.
    if (!contents.outcome) {
        error = contents.outcome.message;
        return std::nullopt;
    }
    std::string& bytes = contents.bytes;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        // The byte order mark goes, or it would become part of the first command's name.
        bytes.erase(0, 3);
    }
    const std::optional<std::wstring> text = fromUtf8(bytes);
    if (!text) {
        error = L"it is not UTF-8 text";
        return std::nullopt;
    }
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // "A\r\n\r\nB\n" gives "A", "" and "B": empty lines are kept, but the last line break does not
    // start another line.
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

bool isDialogLine(const std::wstring& line) {
    const std::wstring name = parseCommand(line).name;
    return CompareStringOrdinal(name.c_str(), static_cast<int>(name.size()), L"DIALOG", -1, TRUE) == CSTR_EQUAL;
}

ScriptLines::ScriptLines(std::vector<std::wstring> lines) : m_lines(std::move(lines)) {}

void ScriptLines::skipComments() {
    // The semicolon must be the very first character; after a space it is part of a command.
    while (m_next < m_lines.size() && m_lines[m_next].starts_with(L';')) {
        ++m_next;
    }
}

std::optional<std::wstring> ScriptLines::next() {
    skipComments();
    if (m_next >= m_lines.size()) {
        return std::nullopt;
    }
    return m_lines[m_next++];
}

std::optional<std::wstring> ScriptLines::nextDialogLine() {
    skipComments();
    // A line of another kind stays where it is, for next to return as a command.
    if (m_next >= m_lines.size() || !isDialogLine(m_lines[m_next])) {
        return std::nullopt;
    }
    return m_lines[m_next++];
}

int runCommands(CommandLine& commands, Console& console, ScriptLines& lines,
                const std::function<bool()>& dialogFailed) {
    while (const std::optional<std::wstring> line = lines.next()) {
        // A dialog line still unread at this point had no dialog to take it, so the script ends
        // with 1.
        if (isDialogLine(*line)) {
            console.line(L"Command: " + *line);
            console.line(L"Error: No dialog is open for this dialog line.");
            return 1;
        }
        const CommandResult result = commands.execute(*line);
        // Asked before the result is looked at, so a failed dialog gives 1 even when the command
        // reports done or quit.
        if (dialogFailed()) {
            return 1;
        }
        switch (result) {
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
