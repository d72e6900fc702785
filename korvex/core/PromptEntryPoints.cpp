// kxedGetString, kxedPrint and kxedFail: where a module's command enters the host to talk to
// the command line. Each call is journalled and its seam asked here; the rules of the calls are
// in CommandPrompt.
#include <exception>
#include "host/kxed.h"
#include "korvex/core/CommandPrompt.h"
#include "korvex/core/HostJournal.h"
#include "korvex/core/OwnershipAccount.h"
#include "korvex/core/SeamState.h"

namespace {

std::wstring journalled(const wchar_t* text) {
    return text != nullptr ? text : L"(null)";
}

// The calls answer with a status, as their callers test it: a fault inside the host, running
// out of memory included, is RTERROR and never an exception in the module.
template <class Call>
int guarded(const Call& call) noexcept {
    try {
        return call();
    } catch (const std::exception&) {
        return RTERROR;
    }
}

// A call that hands the command line one text.
int passOn(const wchar_t* call, const wchar_t* text, korvex::seams::Call seam, int (*service)(const std::wstring&)) {
    return guarded([&] {
        korvex::journal::record(call, {journalled(text)});
        if (text == nullptr || korvex::refuses(seam)) {
            return RTERROR;
        }
        return service(text);
    });
}

}  // namespace

int kxedGetString(int allowSpaces, const wchar_t* prompt, wchar_t** result) {
    if (result != nullptr) {
        *result = nullptr;
    }
    return guarded([&] {
        korvex::journal::record(L"kxedGetString", {std::to_wstring(allowSpaces), journalled(prompt)});
        if (prompt == nullptr || result == nullptr || korvex::refuses(korvex::seams::Call::getString)) {
            return RTERROR;
        }
        const korvex::prompts::Answer answer = korvex::prompts::getString(allowSpaces != 0, prompt);
        if (answer.status == RTNORM) {
            *result = korvex::ownership::handOut(answer.text, korvex::ownership::Release::korxFree);
        }
        return answer.status;
    });
}

int kxedPrint(const wchar_t* text) {
    return passOn(L"kxedPrint", text, korvex::seams::Call::print, korvex::prompts::print);
}

int kxedFail(const wchar_t* message) {
    return passOn(L"kxedFail", message, korvex::seams::Call::failCommand, korvex::prompts::fail);
}
