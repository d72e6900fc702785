#include "module/CommandLineIo.h"

#include "host/KxOwnership.h"
#include "host/kxed.h"

namespace vorlik {

CommandLineIo::Answer HostCommandLine::ask(const std::wstring& prompt, bool allowSpaces, std::wstring& text) {
    wchar_t* handedOut = nullptr;
    const int status = kxedGetString(allowSpaces ? 1 : 0, prompt.c_str(), &handedOut);
    // Owned at once, whatever the status said.
    const Kx::KorxText answer(handedOut);
    switch (status) {
        case RTNORM:
            text = answer ? answer.get() : L"";
            return Answer::kGiven;
        case RTCAN:
            return Answer::kCancelled;
        default:
            return Answer::kFailed;
    }
}

void HostCommandLine::print(const std::wstring& line) {
    kxedPrint(line.c_str());
}

void HostCommandLine::fail(const std::wstring& message) {
    kxedFail(message.c_str());
}

}  // namespace vorlik
