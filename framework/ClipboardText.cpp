#include "framework/ClipboardText.h"

#include <cstring>
#include <cwchar>
#include <memory>

namespace {

// The clipboard, open for as long as the object lives.
class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) : m_open(::OpenClipboard(owner) != FALSE) {}
    ~OpenClipboardScope() {
        if (m_open) {
            ::CloseClipboard();
        }
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;

    bool open() const { return m_open; }

private:
    bool m_open;
};

struct GlobalFreeDeleter {
    void operator()(void* memory) const noexcept { ::GlobalFree(memory); }
};
using GlobalMemory = std::unique_ptr<void, GlobalFreeDeleter>;

// The memory's contents, locked for as long as the object lives.
class GlobalLockScope {
public:
    explicit GlobalLockScope(HGLOBAL memory) : m_memory(memory), m_data(::GlobalLock(memory)) {}
    ~GlobalLockScope() {
        if (m_data) {
            ::GlobalUnlock(m_memory);
        }
    }
    GlobalLockScope(const GlobalLockScope&) = delete;
    GlobalLockScope& operator=(const GlobalLockScope&) = delete;

    void* data() const { return m_data; }

private:
    HGLOBAL m_memory;
    void* m_data;
};

}  // namespace

bool AfxSetClipboardText(HWND owner, std::wstring_view text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) {
        return false;
    }
    {
        const GlobalLockScope locked(memory.get());
        if (!locked.data()) {
            return false;
        }
        std::memcpy(locked.data(), text.data(), text.size() * sizeof(wchar_t));
        static_cast<wchar_t*>(locked.data())[text.size()] = L'\0';
    }
    const OpenClipboardScope clipboard(owner);
    if (!clipboard.open() || !::EmptyClipboard()) {
        return false;
    }
    if (!::SetClipboardData(CF_UNICODETEXT, memory.get())) {
        return false;
    }
    // The clipboard owns the memory from now on.
    static_cast<void>(memory.release());
    return true;
}

std::optional<std::wstring> AfxGetClipboardText(HWND owner) {
    const OpenClipboardScope clipboard(owner);
    if (!clipboard.open()) {
        return std::nullopt;
    }
    const HANDLE memory = ::GetClipboardData(CF_UNICODETEXT);
    if (!memory) {
        return std::nullopt;
    }
    const GlobalLockScope locked(memory);
    if (!locked.data()) {
        return std::nullopt;
    }
    // Another program's text may lack its closing null: never read beyond the memory.
    const auto* text = static_cast<const wchar_t*>(locked.data());
    return std::wstring(text, ::wcsnlen(text, ::GlobalSize(memory) / sizeof(wchar_t)));
}

bool AfxClipboardHasText() {
    return ::IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE;
}
