/*
 * Writes, empties and reads the clipboard as Unicode text. Each call opens it for one message-only
 * window and closes it before returning. If opening fails, the call gives up with the contents
 * untouched.
 */
#include "tests/support/Clipboard.h"

#include <windows.h>

#include <cstring>

namespace kxtest {
namespace {

// The window the tests' texts on the clipboard belong to, for the life of the program: the
// system takes no text put there without one.
HWND Owner() {
    static const HWND owner = ::CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                                ::GetModuleHandleW(nullptr), nullptr);
    return owner;
}

}  // namespace

bool PutOnClipboard(const std::wstring& text) {
    // The extra element holds the terminating null that ends CF_UNICODETEXT: "abc" takes (3 + 1) *
    // 2 = 8 bytes.
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!memory) {
        return false;
    }
    std::memcpy(::GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    if (!::OpenClipboard(Owner())) {
        ::GlobalFree(memory);
        return false;
    }
    ::EmptyClipboard();
    const bool put = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    ::CloseClipboard();
    // Once SetClipboardData succeeds the system owns the block, so it is freed here only on
    // failure.
    if (!put) {
        ::GlobalFree(memory);
    }
    return put;
}

bool EmptyTheClipboard() {
    if (!::OpenClipboard(Owner())) {
        return false;
    }
    const bool emptied = ::EmptyClipboard() != FALSE;
    ::CloseClipboard();
    return emptied;
}

std::optional<std::wstring> ClipboardText() {
    if (!::OpenClipboard(Owner())) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (const HANDLE memory = ::GetClipboardData(CF_UNICODETEXT)) {
        // Copied before the clipboard closes, since the block belongs to the clipboard.
        text = static_cast<const wchar_t*>(::GlobalLock(memory));
        ::GlobalUnlock(memory);
    }
    ::CloseClipboard();
    return text;
}

}  // namespace kxtest
