// An application module for the host's command-line tests. Its command KXTESTASK asks for a
// word, then for a text that may hold blanks, and prints both as "[word] [text]"; then it asks
// whether to go on: the answer "fail" fails the command (kxedFail), any other prints "Done.".
// A prompt that is not answered prints its status ("status -5002") and ends the command.
#include <optional>
#include <string>
#include "host/KxOwnership.h"
#include "host/KxRxEntryPoint.h"
#include "host/kxed.h"
#include "tests/e2e/TestModuleCommandStack.h"

namespace {

std::optional<std::wstring> ask(int allowSpaces, const wchar_t* prompt) {
    wchar_t* given = nullptr;
    const int status = kxedGetString(allowSpaces, prompt, &given);
    const Kx::KorxText answer(given);
    if (status != RTNORM) {
        kxedPrint((L"status " + std::to_wstring(status)).c_str());
        return std::nullopt;
    }
    return std::wstring(answer.get());
}

void askCommand() {
    const std::optional<std::wstring> word = ask(0, L"First word: ");
    if (!word) {
        return;
    }
    const std::optional<std::wstring> text = ask(1, L"Second text: ");
    if (!text) {
        return;
    }
    kxedPrint((L"[" + *word + L"] [" + *text + L"]").c_str());
    const std::optional<std::wstring> next = ask(0, L"Go on or fail: ");
    if (!next) {
        return;
    }
    if (*next == L"fail") {
        kxedFail(L"Told to fail.");
        return;
    }
    kxedPrint(L"Done.");
}

}  // namespace

extern "C" __declspec(dllexport) KxRx::AppRetCode kxrxEntryPoint(KxRx::AppMsgCode message, void*) noexcept {
    return kxtest::AnswerWithOneCommand(message, L"KXTESTPROMPTS", L"KXTESTASK", L"PROBEFRAGEN", askCommand);
}
