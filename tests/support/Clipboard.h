#pragma once
// The clipboard as another program sees it, for tests that put text there or read it back.
#include <optional>
#include <string>

namespace kxtest {

// Puts the text on the clipboard as Unicode text; false when the clipboard could not be had.
bool PutOnClipboard(const std::wstring& text);
// Empties the clipboard; false when it could not be had.
bool EmptyTheClipboard();
// The clipboard's Unicode text; none when it holds none.
std::optional<std::wstring> ClipboardText();

}  // namespace kxtest
