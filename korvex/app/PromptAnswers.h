#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "korvex/app/Console.h"
#include "korvex/core/CommandPrompt.h"

namespace korvex::app {

// Where the lines come from that answer a module command's prompts once the words given with
// it are used up (the main window's command line, a script's next line), and the line the
// history shows when there is none (Escape, the end of the script). The source is handed the
// prompt as the user is to see it.
struct AnswerSource {
    std::function<std::optional<std::wstring>(const std::wstring& prompt)> nextLine;
    std::wstring whenNone;
};

// The command line's side of a module command's prompts and output, installed into the host's
// core while it lives. Each answered prompt shows in the history (and on standard output) as
// the prompt and its answer on one line; a prompt left unanswered shows alone, followed by the
// source's line for none, and fails the command, as does kxedFail ("Error: " and its message),
// an answer line that cannot be read, and words left over, asked by no prompt, at the end.
class PromptAnswers final : public CommandLineHandler {
public:
    explicit PromptAnswers(Console& console);
    ~PromptAnswers();
    PromptAnswers(const PromptAnswers&) = delete;
    PromptAnswers& operator=(const PromptAnswers&) = delete;

    // The source of answers from now on; with none (as at first), every prompt beyond the given
    // words goes unanswered.
    void answerFrom(AnswerSource source);
    // Runs the loaded module's command name (it must be there), words answering its first
    // prompts; false when it failed.
    bool run(const std::wstring& name, const std::vector<std::wstring>& words);

    std::optional<std::wstring> answer(bool allowSpaces, const std::wstring& prompt) override;
    void print(const std::wstring& text) override;
    void fail(const std::wstring& message) override;

private:
    // Queues the words of a line given at the prompt; false when it cannot be read.
    bool queueLine(bool allowSpaces, const std::wstring& shownPrompt, const std::wstring& line);

    Console& m_console;
    AnswerSource m_source;
    std::deque<std::wstring> m_queued;  // the answers to the next prompts
    bool m_failed = false;              // of the running command
};

}  // namespace korvex::app
