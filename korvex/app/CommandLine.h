#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include "korvex/app/Console.h"
#include "korvex/app/PromptAnswers.h"
#include "korvex/core/Outcome.h"

namespace korvex::app {

// One command line as typed: the command's name and what follows it, blanks around both left
// out.
struct ParsedCommand {
    std::wstring name;
    std::wstring rest;
};
ParsedCommand parseCommand(const std::wstring& line);

// A host command's one argument in the rest of its line: the rest as it is, or the one word in
// double quotes that it is when it starts with a quote (for paths with spaces); none when the
// rest is empty. error says what cannot be read.
std::optional<std::wstring> hostArgument(const std::wstring& rest, std::wstring& error);

enum class CommandResult { done, failed, quit };

// The host's command interpreter. It knows the host's own commands (NEW, OPEN path, SAVE,
// SAVEAS path, CLOSE, QUIT, HELP, and those added with add) and runs any other name through
// the command stack, where loaded modules register theirs; the words after a module command's
// name (CommandWords.h) answer its prompts, then the answer source does. Names are matched
// without regard to letter case. Every result and error goes to the console.
class CommandLine {
public:
    explicit CommandLine(Console& console);

    CommandResult execute(const std::wstring& line);
    // Where module commands' prompts take their answers from once their own words are used up.
    void answerFrom(AnswerSource source);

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

    CommandResult runModuleCommand(const ParsedCommand& parsed);
    CommandResult fail(const std::wstring& message);
    CommandResult report(bool ok, const std::wstring& message);

    Console& m_console;
    PromptAnswers m_prompts;
    std::map<std::wstring, Command> m_commands;  // by upper-case name
};

}  // namespace korvex::app
