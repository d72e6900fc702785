/*
 * Takes one line of text, splits off the first word as the command name and runs the matching
 * command. A name found in the map of host commands gets the rest of the line as a single optional
 * argument, while other names go to the command stack with the rest split into words that answer
 * prompts. Argument checks happen before a host handler is called, so handlers rely on them.
 * Failures found here and handler outcomes become console lines plus a CommandResult, which the
 * caller of execute must act on.
 */
#include "korvex/app/CommandLine.h"

#include <cwctype>
#include "korvex/app/CommandWords.h"
#include "korvex/core/CommandStack.h"
#include "korvex/core/Documents.h"

namespace korvex::app {
namespace {

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// Text made only of blanks gives the empty text: begin reaches the end and the second loop stops
// at once.
std::wstring trimmed(const std::wstring& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Gives the form used for map keys. Storing and looking up must both go through it, or a command
// is not found.
std::wstring upper(std::wstring text) {
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towupper(c));
    }
    return text;
}

}  // namespace

// Blanks inside the rest survive: "  open  my plan " gives the name "open" and the rest "my plan".
ParsedCommand parseCommand(const std::wstring& line) {
    const std::wstring text = trimmed(line);
    std::size_t nameEnd = 0;
    while (nameEnd < text.size() && !isBlank(text[nameEnd])) {
        ++nameEnd;
    }
    return {text.substr(0, nameEnd), trimmed(text.substr(nameEnd))};
}

// An empty result has two meanings, told apart only by error, which is written on failure alone.
// The caller must therefore pass it in empty and test it first.
std::optional<std::wstring> hostArgument(const std::wstring& rest, std::wstring& error) {
    if (rest.empty()) {
        return std::nullopt;
    }
    // Without a leading quote the rest is not split, so a path with spaces works unquoted and
    // later quotes stay in it.
    if (rest.front() != L'"') {
        return rest;
    }
    const Words quoted = splitWords(rest);
    if (!quoted.error.empty()) {
        error = quoted.error;
    } else if (quoted.words.size() != 1) {
        error = L"there is more after the quoted argument";
    } else {
        return quoted.words.front();
    }
    return std::nullopt;
}

CommandLine::CommandLine(Console& console) : m_console(console), m_prompts(console) {
    using Member = CommandResult (CommandLine::*)(const std::optional<std::wstring>&);
    // The stored callables hold this, so the object must stay at its address for as long as they
    // can be called.
    const auto own = [this](Member member) {
        return [this, member](const std::optional<std::wstring>& argument) { return (this->*member)(argument); };
    };
    const std::wstring fileName = L"a file name";
    // Keys must be written in upper case, because execute looks up the upper-case form of the
    // typed name.
    m_commands = {
        {L"NEW", {own(&CommandLine::newDrawing), {}, L"starts a new drawing and makes it the working one"}},
        {L"OPEN", {own(&CommandLine::open), fileName, L"opens a drawing and makes it the working one"}},
        {L"SAVE", {own(&CommandLine::save), {}, L"saves the working drawing"}},
        {L"SAVEAS", {own(&CommandLine::saveAs), fileName, L"saves the working drawing under another name"}},
        {L"CLOSE", {own(&CommandLine::close), {}, L"closes the working drawing"}},
        {L"QUIT", {own(&CommandLine::quit), {}, L"ends the session"}},
        {L"HELP", {own(&CommandLine::help), {}, L"lists the commands"}},
    };
}

void CommandLine::add(const std::wstring& name, std::wstring argument, std::wstring summary, Handler handler) {
    // Assignment replaces an existing entry, so adding "Open" would take over the host's own OPEN.
    m_commands[upper(name)] = {[this, handler = std::move(handler)](const std::optional<std::wstring>& given) {
                                   const Outcome outcome = handler(given);
                                   return report(outcome.ok, outcome.message);
                               },
                               std::move(argument), std::move(summary)};
}

void CommandLine::answerFrom(AnswerSource source) {
    m_prompts.answerFrom(std::move(source));
}

CommandResult CommandLine::execute(const std::wstring& line) {
    const ParsedCommand parsed = parseCommand(line);
    if (parsed.name.empty()) {
        return CommandResult::done;
    }
    m_console.line(L"Command: " + trimmed(line));
    // Host commands are looked up first, so a module command of the same name is not reached from
    // here.
    const auto found = m_commands.find(upper(parsed.name));
    if (found == m_commands.end()) {
        return runModuleCommand(parsed);
    }
    std::wstring error;
    const std::optional<std::wstring> argument = hostArgument(parsed.rest, error);
    if (!error.empty()) {
        return fail(L"Cannot read the command: " + error + L".");
    }
    const Command& command = found->second;
    const bool takesArgument = !command.argument.empty();
    // A quoted empty argument counts as missing here, yet for a command that takes none it is
    // still an argument and is refused below.
    if (takesArgument && (!argument || argument->empty())) {
        return fail(found->first + L" needs " + command.argument + L".");
    }
    if (!takesArgument && argument) {
        return fail(found->first + L" takes no argument.");
    }
    return command.run(argument);
}

CommandResult CommandLine::runModuleCommand(const ParsedCommand& parsed) {
    // Checked before the words are split, so an unknown name is reported as such even when its
    // words cannot be read.
    if (CommandStack::instance().find(parsed.name) == nullptr) {
        return fail(L"Unknown command \"" + parsed.name + L"\".");
    }
    const Words words = splitWords(parsed.rest);
    if (!words.error.empty()) {
        return fail(L"Cannot read the command: " + words.error + L".");
    }
    return m_prompts.run(parsed.name, words.words) ? CommandResult::done : CommandResult::failed;
}

CommandResult CommandLine::fail(const std::wstring& message) {
    m_console.line(L"Error: " + message);
    return CommandResult::failed;
}

CommandResult CommandLine::report(bool ok, const std::wstring& message) {
    if (!ok) {
        return fail(message);
    }
    m_console.line(message);
    return CommandResult::done;
}

CommandResult CommandLine::newDrawing(const std::optional<std::wstring>&) {
    const Drawing& drawing = Documents::instance().newDrawing();
    return report(true, L"New drawing " + drawing.fileName() + L".");
}

CommandResult CommandLine::open(const std::optional<std::wstring>& path) {
    // The dereference relies on execute having refused a missing argument, which it does only
    // while the command's argument text in the map is not empty.
    const Outcome outcome = Documents::instance().open(*path);
    return report(outcome.ok, outcome.message);
}

CommandResult CommandLine::save(const std::optional<std::wstring>&) {
    Drawing* working = Documents::instance().working();
    if (working == nullptr) {
        return fail(L"No drawing is open.");
    }
    const Outcome outcome = Documents::instance().save(*working);
    return report(outcome.ok, outcome.message);
}

CommandResult CommandLine::saveAs(const std::optional<std::wstring>& path) {
    Drawing* working = Documents::instance().working();
    if (working == nullptr) {
        return fail(L"No drawing is open.");
    }
    const Outcome outcome = Documents::instance().saveAs(*working, *path);
    return report(outcome.ok, outcome.message);
}

CommandResult CommandLine::close(const std::optional<std::wstring>&) {
    Drawing* working = Documents::instance().working();
    if (working == nullptr) {
        return fail(L"No drawing is open.");
    }
    // Copied before the close, so that the message does not need the drawing afterwards.
    const std::wstring name = working->fileName();
    Documents::instance().close(*working);
    return report(true, L"Closed " + name + L".");
}

CommandResult CommandLine::quit(const std::optional<std::wstring>&) {
    // Only passes the wish to end on to the caller of execute; no drawing is saved or closed here.
    return CommandResult::quit;
}

CommandResult CommandLine::help(const std::optional<std::wstring>&) {
    m_console.line(L"Host commands:");
    // The map is ordered by key, so added commands appear sorted among the built-in ones.
    for (const auto& [name, command] : m_commands) {
        const std::wstring argument = command.argument.empty() ? L"" : L" <" + command.argument + L">";
        m_console.line(L"  " + name + argument + L" - " + command.summary);
    }
    const std::vector<CommandStack::Command>& added = CommandStack::instance().commands();
    m_console.line(added.empty() ? L"Commands of loaded modules: none." : L"Commands of loaded modules:");
    for (const CommandStack::Command& command : added) {
        // A local name that differs only in letter case is left out, since typing either comes to
        // the same: "Line" beside "LINE" adds no "also".
        const bool ownLocalName = !command.localName.empty() && upper(command.localName) != upper(command.globalName);
        m_console.line(L"  " + command.globalName + (ownLocalName ? L" (also " + command.localName + L")" : L"") +
                       L" - group " + command.group);
    }
    return CommandResult::done;
}

}  // namespace korvex::app
