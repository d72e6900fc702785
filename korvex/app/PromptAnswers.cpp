#include "korvex/app/PromptAnswers.h"

#include "korvex/app/CommandWords.h"
#include "korvex/core/CommandStack.h"

namespace korvex::app {
namespace {

std::wstring withoutTrailingBlanks(std::wstring text) {
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) {
        text.pop_back();
    }
    return text;
}

// The prompt and its answer on one line, as the user saw them typed.
std::wstring answered(const std::wstring& shownPrompt, const std::wstring& answer) {
    if (shownPrompt.empty() || answer.empty()) {
        return shownPrompt + answer;
    }
    return shownPrompt + L" " + answer;
}

}  // namespace

PromptAnswers::PromptAnswers(Console& console) : m_console(console) {
    prompts::install(this);
}

PromptAnswers::~PromptAnswers() {
    prompts::install(nullptr);
}

void PromptAnswers::answerFrom(AnswerSource source) {
    m_source = std::move(source);
}

bool PromptAnswers::run(const std::wstring& name, const std::vector<std::wstring>& words) {
    m_queued.assign(words.begin(), words.end());
    m_failed = false;
    CommandStack::instance().run(name);
    if (!m_failed && !m_queued.empty()) {
        std::wstring left;
        for (const std::wstring& word : m_queued) {
            left += (left.empty() ? L"" : L" ") + writtenWord(word);
        }
        fail(name + L" asked for fewer answers than were given; left over: " + left);
    }
    m_queued.clear();
    return !m_failed;
}

std::optional<std::wstring> PromptAnswers::answer(bool allowSpaces, const std::wstring& prompt) {
    // A failed command is ending: it gets no more answers.
    if (m_failed) {
        return std::nullopt;
    }
    const std::wstring shown = withoutTrailingBlanks(prompt);
    if (m_queued.empty()) {
        const std::optional<std::wstring> line = m_source.nextLine ? m_source.nextLine(shown) : std::nullopt;
        if (!line) {
            m_console.line(shown);
            if (!m_source.whenNone.empty()) {
                m_console.line(m_source.whenNone);
            }
            m_failed = true;
            return std::nullopt;
        }
        if (!queueLine(allowSpaces, shown, *line)) {
            return std::nullopt;
        }
    }
    std::wstring answer = std::move(m_queued.front());
    m_queued.pop_front();
    m_console.line(answered(shown, answer));
    return answer;
}

bool PromptAnswers::queueLine(bool allowSpaces, const std::wstring& shownPrompt, const std::wstring& line) {
    if (allowSpaces) {
        m_queued.push_back(line);
        return true;
    }
    Words split = splitWords(line);
    if (!split.error.empty()) {
        m_console.line(answered(shownPrompt, line));
        fail(L"Cannot read the answer: " + split.error + L".");
        return false;
    }
    // A line without words answers with the empty text, as Enter alone does.
    if (split.words.empty()) {
        split.words.emplace_back();
    }
    m_queued.assign(split.words.begin(), split.words.end());
    return true;
}

void PromptAnswers::print(const std::wstring& text) {
    m_console.line(text);
}

void PromptAnswers::fail(const std::wstring& message) {
    m_console.line(L"Error: " + message);
    m_failed = true;
}

}  // namespace korvex::app
