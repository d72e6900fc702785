#include "korvex/core/DrawingFile.h"

#include <windows.h>
#include <algorithm>
#include "korvex/core/FileContents.h"
#include "korvex/core/FileHandle.h"
#include "korvex/core/SystemMessage.h"
#include "korvex/core/Utf8.h"

namespace korvex::drawing_file {
namespace {

constexpr std::uint64_t kLargestFile = 256ull * 1024 * 1024;

std::wstring folderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash + 1);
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

ReadResult read(const std::wstring& path) {
    FileContents contents = readFileContents(path, kLargestFile);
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
    // A read-only drawing is not saved over; not every file system refuses the replace itself.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return Outcome::failure(L"the file is read-only");
    }
    wchar_t temporary[MAX_PATH];
    if (GetTempFileNameW(folderOf(path).c_str(), L"kx", 0, temporary) == 0) {
        return Outcome::failure(systemMessage(GetLastError()));
    }
    bool written = false;
    DWORD error = ERROR_SUCCESS;
    {
        const FileHandle file(
            CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        written = file.valid() && writeAll(file.get(), bytes);
        error = GetLastError();
    }
    if (written && MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return Outcome::success();
    }
    if (written) {
        error = GetLastError();
    }
    DeleteFileW(temporary);
    return Outcome::failure(systemMessage(error));
}

}  // namespace korvex::drawing_file
