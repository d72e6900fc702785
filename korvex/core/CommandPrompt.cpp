#include "korvex/core/CommandPrompt.h"

#include <atomic>
#include "host/resbuf.h"

namespace korvex::prompts {
namespace {

struct State {
    std::atomic<CommandLineHandler*> handler = nullptr;
    // The thread of the running command, 0 while none runs (no thread has the id 0). Read by
    // any thread that calls in, so that a wrong one is turned away.
    std::atomic<DWORD> commandThread = 0;
};

State& state() {
    static State theState;
    return theState;
}

// The command line, when the calling thread runs a command and one is installed.
CommandLineHandler* handlerHere() {
    return state().commandThread == GetCurrentThreadId() ? state().handler.load() : nullptr;
}

// RTNORM once the command line has done what was asked, RTERROR when it cannot be reached.
template <class Request>
int tell(const Request& request) {
    CommandLineHandler* handler = handlerHere();
    if (handler == nullptr) {
        return RTERROR;
    }
    request(*handler);
    return RTNORM;
}

}  // namespace

void install(CommandLineHandler* handler) {
    state().handler = handler;
}

RunningCommand::RunningCommand() : m_previous(state().commandThread.exchange(GetCurrentThreadId())) {}

RunningCommand::~RunningCommand() {
    state().commandThread = m_previous;
}

Answer getString(bool allowSpaces, const std::wstring& prompt) {
    CommandLineHandler* handler = handlerHere();
    if (handler == nullptr) {
        return {RTERROR, {}};
    }
    std::optional<std::wstring> answer = handler->answer(allowSpaces, prompt);
    return answer ? Answer{RTNORM, std::move(*answer)} : Answer{RTCAN, {}};
}

int print(const std::wstring& text) {
    return tell([&](CommandLineHandler& handler) { handler.print(text); });
}

int fail(const std::wstring& message) {
    return tell([&](CommandLineHandler& handler) { handler.fail(message); });
}

}  // namespace korvex::prompts
