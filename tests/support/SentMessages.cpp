#include "tests/support/SentMessages.h"

#include <stdexcept>
#include <utility>

namespace kxtest {
namespace {

thread_local SentMessages* t_watching = nullptr;

}  // namespace

SentMessages::SentMessages(std::function<void(const CWPSTRUCT&)> seen) : m_seen(std::move(seen)) {
    if (t_watching) {
        throw std::logic_error("sent messages are watched already on this thread");
    }
    m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &SentMessages::Hook, nullptr, ::GetCurrentThreadId());
    if (!m_hook) {
        throw std::runtime_error("the thread's messages cannot be watched");
    }
    t_watching = this;
}

SentMessages::~SentMessages() {
    ::UnhookWindowsHookEx(m_hook);
    t_watching = nullptr;
}

LRESULT CALLBACK SentMessages::Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && t_watching) {
        t_watching->m_seen(*reinterpret_cast<const CWPSTRUCT*>(lParam));
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace kxtest
