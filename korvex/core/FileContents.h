#pragma once
#include <cstdint>
#include <string>
#include "host/KxExport.h"
#include "korvex/core/Outcome.h"

namespace korvex {

// The bytes of a whole file, or why they could not be read.
struct FileContents {
    Outcome outcome;
    std::string bytes;
};

// Reads the file at path (at any length: it is opened in its long form) at once; a failure
// names path as given. A file larger than `largest` bytes is refused unread, so a
// hostile or mistaken path cannot make the host take all its memory.
KXCORE_API FileContents readFileContents(const std::wstring& path, std::uint64_t largest);

}  // namespace korvex
