#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "korvex/app/CommandLine.h"
#include "korvex/app/Console.h"

namespace korvex::app {

// The lines of a UTF-8 script file (a byte-order mark is allowed), or none with the reason in
// error when it cannot be read.
std::optional<std::vector<std::wstring>> readScript(const std::wstring& path, std::wstring& error);

// A dialog line ("DIALOG step") acts on the dialog that the command before it opened.
bool isDialogLine(const std::wstring& line);

// The lines of a script as they are run, comments (lines starting with ';') left out.
class ScriptLines {
public:
    explicit ScriptLines(std::vector<std::wstring> lines);
    // The next line; none at the end.
    std::optional<std::wstring> next();
    // The next line when it is a dialog line, taken; none, and nothing taken, otherwise.
    std::optional<std::wstring> nextDialogLine();

private:
    void skipComments();

    std::vector<std::wstring> m_lines;
    std::size_t m_next = 0;
};

// Runs lines one by one until the input ends, QUIT, or a command fails; a command also fails
// when dialogFailed (asked after each command) says that a dialog it opened went wrong, and a
// dialog line with no dialog open fails. Returns the process exit status: 0, or 1 after a
// failed command.
int runCommands(CommandLine& commands, Console& console, ScriptLines& lines, const std::function<bool()>& dialogFailed);

}  // namespace korvex::app
