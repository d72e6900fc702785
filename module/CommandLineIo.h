#pragma once
#include <string>

namespace vorlik {

// The command line as a module's command talks to it: its prompts answered, lines printed,
// and the command failed with a line that says why.
class CommandLineIo {
public:
    enum class Answer { kGiven, kCancelled, kFailed };

    virtual ~CommandLineIo() = default;

    // Shows prompt and takes the next answer into text: a whole line with allowSpaces, else a
    // word. kCancelled when the user pressed Escape or a script had no more answers: the
    // command has then failed, and the command line has said so.
    virtual Answer ask(const std::wstring& prompt, bool allowSpaces, std::wstring& text) = 0;
    virtual void print(const std::wstring& line) = 0;
    virtual void fail(const std::wstring& message) = 0;
};

// The host's own command line.
class HostCommandLine : public CommandLineIo {
public:
    Answer ask(const std::wstring& prompt, bool allowSpaces, std::wstring& text) override;
    void print(const std::wstring& line) override;
    void fail(const std::wstring& message) override;
};

}  // namespace vorlik
