#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace vorlik {

// Texts in UTF-8 files that a user names on the command line.

// The file's text, a byte-order mark left out, or the system's error (ERROR_INVALID_DATA for a
// file that is not UTF-8).
struct TextFileRead {
    std::wstring text;
    DWORD error = ERROR_SUCCESS;
};
TextFileRead ReadTextFile(const std::wstring& path);

// Writes text as UTF-8 without a byte-order mark, through a file of its own beside the target
// that then takes the target's place, so that a failed write leaves the old file as it was.
// The system's error, or ERROR_SUCCESS.
DWORD WriteTextFile(const std::wstring& path, std::wstring_view text);

// The system's words for an error, without the line end it comes with.
std::wstring SystemErrorText(DWORD error);

}  // namespace vorlik
