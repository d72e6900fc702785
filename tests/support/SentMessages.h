#pragma once
#include <windows.h>

#include <functional>

namespace kxtest {

// Every message sent to a window of this thread while it lives, as a hook of the thread sees
// it before the window's procedure does: `seen` runs for each. One at a time on a thread.
class SentMessages {
public:
    explicit SentMessages(std::function<void(const CWPSTRUCT&)> seen);
    ~SentMessages();
    SentMessages(const SentMessages&) = delete;
    SentMessages& operator=(const SentMessages&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    std::function<void(const CWPSTRUCT&)> m_seen;
    HHOOK m_hook;
};

}  // namespace kxtest
