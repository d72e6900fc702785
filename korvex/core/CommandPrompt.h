#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include "host/KxExport.h"

namespace korvex {

// The host application's command line, as the command that runs talks to it through
// kxedGetString, kxedPrint and kxedFail. The core knows neither the application's window nor
// its scripts, so the application installs its command line here (prompts::install).
class CommandLineHandler {
public:
    // The answer to prompt (allowSpaces as kxedGetString takes it), or none when the prompt
    // was cancelled; the command line has shown both the prompt and what became of it.
    virtual std::optional<std::wstring> answer(bool allowSpaces, const std::wstring& prompt) = 0;
    // A line of the command's output.
    virtual void print(const std::wstring& text) = 0;
    // The command counts as failed, for the reason given.
    virtual void fail(const std::wstring& message) = 0;

protected:
    ~CommandLineHandler() = default;
};

namespace prompts {

// The application's command line from now on; null: none, and every call fails.
KXCORE_API void install(CommandLineHandler* handler);

// While it lives, a command runs on the thread that made it (CommandStack::run makes one):
// the only thread and the only time at which the calls reach the command line.
class RunningCommand {
public:
    RunningCommand();
    ~RunningCommand();
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;

private:
    DWORD m_previous;
};

// What the calls do once their arguments are sound: RTERROR unless a command runs on the
// calling thread and a command line is installed.
struct Answer {
    int status;  // RTNORM, RTCAN or RTERROR
    std::wstring text;
};
Answer getString(bool allowSpaces, const std::wstring& prompt);
int print(const std::wstring& text);
int fail(const std::wstring& message);

}  // namespace prompts
}  // namespace korvex
