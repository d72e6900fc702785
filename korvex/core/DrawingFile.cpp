#include "korvex/core/DrawingFile.h"

#include <windows.h>
#include <algorithm>
#include "korvex/core/FileContents.h"
#include "korvex/core/FileHandle.h"
#include "korvex/core/FilePaths.h"
#include "korvex/core/SystemMessage.h"
#include "korvex/core/Utf8.h"

namespace korvex::drawing_file {
namespace {

constexpr std::uint64_t kLargestFile = 256ull * 1024 * 1024;

// A folder entry's name holds at most 255 characters: room for the prefix's "~" and ".kx",
// the eight digits and ".tmp".
constexpr std::size_t kLongestEntry = 255;
constexpr std::size_t kUniqueDigits = 8;
constexpr std::wstring_view kSuffix = L".tmp";
constexpr std::size_t kLongestNamePart = kLongestEntry - 1 - 3 - kUniqueDigits - kSuffix.size();

std::wstring folderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

bool isHexDigit(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f');
}

// Whether a folder entry's name is one of our temporary files for the drawing of that prefix.
bool isOurTemporary(std::wstring_view name, std::wstring_view prefix) {
    if (name.size() != prefix.size() + kUniqueDigits + kSuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(kSuffix)) {
        return false;
    }
    const std::wstring_view digits = name.substr(prefix.size(), kUniqueDigits);
    return std::all_of(digits.begin(), digits.end(), isHexDigit);
}

// Temporary files of this drawing that an earlier save, cut short, left behind. One that
// cannot be removed (another save holds it open) is left alone.
void removeLeftovers(const std::wstring& folder, const std::wstring& prefix) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(longPathForm(folder + prefix + L"*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && isOurTemporary(found.cFileName, prefix)) {
            DeleteFileW(longPathForm(folder + found.cFileName).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::wstring hexDigits(std::uint32_t value) {
    static constexpr wchar_t kHex[] = L"0123456789abcdef";
    std::wstring digits(kUniqueDigits, L'0');
    for (std::size_t i = kUniqueDigits; i-- > 0; value >>= 4) {
        digits[i] = kHex[value & 0xF];
    }
    return digits;
}

// A new, empty temporary file beside the drawing, made so that no existing file is ever
// opened; its name goes into `name`.
HANDLE createTemporary(const std::wstring& folder, const std::wstring& prefix, std::wstring& name) {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    std::uint32_t seed = static_cast<std::uint32_t>(counter.QuadPart) ^ (GetCurrentProcessId() << 16);
    for (int attempt = 0;; ++attempt) {
        // A linear congruential step: each attempt tries another name.
        seed = seed * 1664525u + 1013904223u;
        name = folder + prefix + hexDigits(seed) + std::wstring(kSuffix);
        const HANDLE file = CreateFileW(longPathForm(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS || attempt == 100) {
            return file;
        }
    }
}

bool writeAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return FlushFileBuffers(file) != 0;
}

}  // namespace

std::wstring temporaryPrefix(const std::wstring& path) {
    std::wstring name = fileNameOf(path);
    if (name.size() > kLongestNamePart) {
        // Never half a surrogate pair.
        const bool splitsPair = IS_HIGH_SURROGATE(name[kLongestNamePart - 1]);
        name.resize(kLongestNamePart - (splitsPair ? 1 : 0));
    }
    return L"~" + name + L".kx";
}

ReadResult read(const std::wstring& path) {
    FileContents contents = readFileContents(longPathForm(path), kLargestFile);
    if (!contents.outcome) {
        return {contents.outcome, {}};
    }
    return drawing_format::parse(contents.bytes);
}

Outcome write(const std::wstring& path, const DrawingData& data) {
    std::string bytes;
    try {
        bytes = drawing_format::serialize(data);
    } catch (const std::exception& error) {
        return Outcome::failure(L"the drawing cannot be written (" + fromUtf8(error.what()).value_or(L"") + L")");
    }
    const std::wstring target = longPathForm(path);
    // A read-only drawing is not saved over; not every file system refuses the replace itself.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return Outcome::failure(L"the file is read-only");
    }
    const std::wstring folder = folderOf(path);
    const std::wstring prefix = temporaryPrefix(path);
    removeLeftovers(folder, prefix);
    std::wstring temporary;
    bool written = false;
    DWORD error = ERROR_SUCCESS;
    {
        const FileHandle file(createTemporary(folder, prefix, temporary));
        if (!file.valid()) {
            return Outcome::failure(systemMessage(GetLastError()));
        }
        written = writeAll(file.get(), bytes);
        error = GetLastError();
    }
    const std::wstring temporaryTarget = longPathForm(temporary);
    if (written &&
        MoveFileExW(temporaryTarget.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return Outcome::success();
    }
    if (written) {
        error = GetLastError();
    }
    DeleteFileW(temporaryTarget.c_str());
    return Outcome::failure(systemMessage(error));
}

}  // namespace korvex::drawing_file
