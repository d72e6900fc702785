#include "framework/WindowText.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

// The largest buffer, in characters with the terminator, that the messages can describe.
constexpr size_t kLargestCapacity = INT_MAX;

// Cells hold short texts as a rule; a longer one takes a few more reads.
constexpr size_t kUsualCellLength = 254;

// Short texts are read into the stack first: lists read back row by row, and a heap buffer a
// cell costs more than the read itself.
constexpr size_t kStackCapacity = 256;

// How many of the characters that a copy answered lie in the buffer before its terminator.
size_t CopiedLength(const wchar_t* buffer, LRESULT answered, size_t capacity) {
    const size_t copied = answered > 0 ? std::min(static_cast<size_t>(answered), capacity - 1) : 0;
    // A window may answer more than it wrote: the text ends at its terminator.
    return std::min(copied, std::wstring_view(buffer, copied).find(L'\0'));
}

// Reads a text through `copy`, which fills a buffer of the given capacity (terminator
// included) and answers how many characters it copied, into text, whose room is used again
// where it suffices. A copy that leaves no character to spare may have been cut, so it is read
// again into a buffer at least twice as large; the reading ends once a copy fits with room to
// spare, or at the largest buffer the messages can describe. The count a window answers is
// never trusted beyond the buffer.
template <class Copy>
void ReadWhole(size_t expectedLength, Copy copy, std::wstring& text) {
    size_t capacity = std::clamp<size_t>(expectedLength + 2, 2, kLargestCapacity);
    if (capacity <= kStackCapacity) {
        wchar_t buffer[kStackCapacity] = {};
        const size_t copied = CopiedLength(buffer, copy(buffer, static_cast<int>(capacity)), capacity);
        if (copied + 1 < capacity) {
            text.assign(buffer, copied);
            return;
        }
        capacity *= 2;
    }
    for (;;) {
        text.assign(capacity, L'\0');
        const size_t copied = CopiedLength(text.data(), copy(text.data(), static_cast<int>(capacity)), capacity);
        if (copied + 1 < capacity || capacity == kLargestCapacity) {
            text.resize(copied);
            return;
        }
        capacity = capacity > kLargestCapacity / 2 ? kLargestCapacity : capacity * 2;
    }
}

// The length of the text a control answered for an item whose text it was asked to copy into
// buffer. Such a control may point pszText at its own copy instead of filling the buffer.
LRESULT AnsweredLength(const wchar_t* answered, wchar_t* buffer, int capacity) {
    if (answered && answered != buffer) {
        const size_t length = wcsnlen(answered, static_cast<size_t>(capacity));
        std::copy_n(answered, std::min(length, static_cast<size_t>(capacity) - 1), buffer);
        return static_cast<LRESULT>(length);
    }
    return static_cast<LRESULT>(wcsnlen(buffer, static_cast<size_t>(capacity)));
}

template <class Copy>
std::wstring ReadWhole(size_t expectedLength, Copy copy) {
    std::wstring text;
    ReadWhole(expectedLength, copy, text);
    return text;
}

}  // namespace

std::wstring AfxGetWindowText(HWND hWnd) {
    if (!hWnd || !::IsWindow(hWnd)) {
        return {};
    }
    const int length = ::GetWindowTextLengthW(hWnd);
    return ReadWhole(static_cast<size_t>(std::max(length, 0)), [hWnd](wchar_t* buffer, int capacity) {
        return static_cast<LRESULT>(::GetWindowTextW(hWnd, buffer, capacity));
    });
}

std::wstring AfxGetListCellText(HWND hList, int nItem, int nSubItem) {
    // A message to a null or vanished window answers 0, an empty text: lists are read back
    // cell by cell, and a look at the window first would cost a fifth of each read.
    std::wstring text;
    AfxGetListCellText(
        nItem, nSubItem,
        [hList](WPARAM wParam, LPARAM lParam) { return ::SendMessageW(hList, LVM_GETITEMTEXTW, wParam, lParam); },
        text);
    return text;
}

void AfxGetListCellText(int nItem, int nSubItem, const std::function<LRESULT(WPARAM, LPARAM)>& send,
                        std::wstring& text) {
    ReadWhole(
        kUsualCellLength,
        [nItem, nSubItem, &send](wchar_t* buffer, int capacity) {
            LVITEMW item{};
            item.iSubItem = nSubItem;
            item.pszText = buffer;
            item.cchTextMax = capacity;
            return send(static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item));
        },
        text);
}

std::wstring AfxGetTabItemText(HWND hTab, int nItem) {
    if (!hTab || !::IsWindow(hTab)) {
        return {};
    }
    // Labels are short as a rule; a longer one takes a few more reads.
    constexpr size_t kUsualLength = 62;
    return ReadWhole(kUsualLength, [hTab, nItem](wchar_t* buffer, int capacity) -> LRESULT {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = capacity;
        if (!::SendMessageW(hTab, TCM_GETITEMW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item))) {
            return 0;
        }
        return AnsweredLength(item.pszText, buffer, capacity);
    });
}
