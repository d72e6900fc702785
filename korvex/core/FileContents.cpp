/*
 * Loads a file into memory in steps: open it, ask its size, hold that against the limit, then fill
 * a buffer of that size. Each failure returns at once with empty bytes, and FileHandle closes the
 * handle on whichever path is taken.
 */
#include "korvex/core/FileContents.h"

#include <windows.h>
#include "korvex/core/FileHandle.h"
#include "korvex/core/FilePaths.h"
#include "korvex/core/SystemMessage.h"

namespace korvex {

FileContents readFileContents(const std::wstring& path, std::uint64_t largest) {
    const FileHandle file(CreateFileW(longPathForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return {Outcome::failure(systemMessage(GetLastError(), path)), {}};
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) {
        return {Outcome::failure(systemMessage(GetLastError(), path)), {}};
    }
    if (static_cast<std::uint64_t>(size.QuadPart) > largest) {
        return {Outcome::failure(L"it is larger than " + std::to_wstring(largest) + L" bytes"), {}};
    }
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t done = 0;
    // ReadFile may deliver less than was asked for, so done marks where the next piece goes. An
    // empty file skips the loop and succeeds with empty bytes.
    while (done < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr)) {
            return {Outcome::failure(systemMessage(GetLastError(), path)), {}};
        }
        // A read that gives nothing would otherwise repeat forever; the resize below cuts off the
        // zero bytes that were never filled.
        if (got == 0) {
            break;
        }
        done += got;
    }
    bytes.resize(done);
    return {Outcome::success(), std::move(bytes)};
}

}  // namespace korvex
