#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include "korvex/app/Console.h"
#include "korvex/core/Outcome.h"

namespace korvex::app {

// One command line as typed: the command's name and its one optional argument, which may be
// in double quotes (for paths with spaces).
struct ParsedCommand {
    std::wstring name;
    std::optional<std::wstring> argument;
    std::wstring error;  // non-empty when the line cannot be understood
};
ParsedCommand parseCommand(const std::wstring& line);

enum class CommandResult { done, failed, quit };

// The host's command interpreter. It knows the host's own commands (NEW, OPEN path, SAVE,
// SAVEAS path, CLOSE, QUIT, HELP, and those added with add) and runs any other name through
// the command stack, where loaded modules register theirs. Names are matched without regard
// to letter case. Every result and error goes to the console.
class CommandLine {
public:
    explicit CommandLine(Console& console);

    CommandResult execute(const std::wstring& line);

    // A further host command. argument says what the command needs ("a file name"), or is
    // empty for a command that takes none; summary says what it does, for HELP. The
    // handler's outcome is reported like that of the host's own commands, and a failure
    // fails the command.
    using Handler = std::function<Outcome(const std::optional<std::wstring>& argument)>;
    void add(const std::wstring& name, std::wstring argument, std::wstring summary, Handler handler);

private:
    using Run = std::function<CommandResult(const std::optional<std::wstring>& argument)>;
    struct Command {
        Run run;
        std::wstring argument;  // what the command needs; empty when it takes none
        std::wstring summary;   // what it does
    };

    CommandResult newDrawing(const std::optional<std::wstring>& argument);
    CommandResult open(const std::optional<std::wstring>& argument);
    CommandResult save(const std::optional<std::wstring>& argument);
    CommandResult saveAs(const std::optional<std::wstring>& argument);
    CommandResult close(const std::optional<std::wstring>& argument);
    CommandResult quit(const std::optional<std::wstring>& argument);
    // Lists the host's commands and those of the loaded modules, one line each.
    CommandResult help(const std::optional<std::wstring>& argument);

    CommandResult fail(const std::wstring& message);
    CommandResult report(bool ok, const std::wstring& message);

    Console& m_console;
    std::map<std::wstring, Command> m_commands;  // by upper-case name
};

}  // namespace korvex::app
