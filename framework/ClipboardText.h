#pragma once
// Unicode text on the clipboard (CF_UNICODETEXT), for whatever another program or this one
// put there or takes from it.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "framework/AfxApi.h"

// Puts the text on the clipboard in place of what it held, owned by `owner`, a window: the
// system takes no text without one. False when the clipboard could not be opened (another
// program holds it) or there was no room for the text.
AFX_API bool AfxSetClipboardText(HWND owner, std::wstring_view text);
// The clipboard's text, up to its first null character; none when it holds no text or could
// not be opened.
AFX_API std::optional<std::wstring> AfxGetClipboardText(HWND owner);
// Whether the clipboard holds text, in any form the system turns into Unicode text.
AFX_API bool AfxClipboardHasText();
