/*
 * Moves whole text files between disk and memory, as UTF-8 on disk and UTF-16 in the program.
 * Reading checks the size, loads all the bytes, drops a byte order mark and converts strictly.
 * Writing converts first, fills a temporary file and then renames it over the target, so a failure
 * before the rename leaves the old file as it was. Both report a Windows error code, which
 * SystemErrorText turns into words.
 */
#include "module/TextFile.h"

#include <memory>
#include <string>

namespace vorlik {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

FileHandle Open(const std::wstring& path, DWORD access, DWORD creation) {
    const HANDLE handle =
        ::CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW signals failure with INVALID_HANDLE_VALUE, not null; mapped to null, it fails
    // the callers' test and is never passed to CloseHandle.
    return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

std::optional<std::wstring> FromUtf8(std::string_view bytes) {
    // MultiByteToWideChar returns 0 for zero-length input as well as for failure, so empty text is
    // answered before the call.
    if (bytes.empty()) {
        return std::wstring();
    }
    // The first call only measures: the bytes C3 A9 give length 1. Malformed UTF-8 gives 0 instead
    // of replacement characters, and so nullopt.
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                          length);
    return text;
}

std::string ToUtf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(std::max(length, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr,
                          nullptr);
    return bytes;
}

}  // namespace

TextFileRead ReadTextFile(const std::wstring& path) {
    const FileHandle file = Open(path, GENERIC_READ, OPEN_EXISTING);
    if (!file) {
        return {{}, ::GetLastError()};
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) {
        return {{}, ::GetLastError()};
    }
    // A property file is text a person keeps; one beyond what a text can hold is not one.
    if (size.QuadPart > 0x3FFFFFFF) {
        return {{}, ERROR_FILE_TOO_LARGE};
    }
    // The limit above keeps the size within both the DWORD that ReadFile takes and the int that
    // the conversion takes.
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!bytes.empty() && (!::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                           read != bytes.size())) {
        return {{}, ::GetLastError() != ERROR_SUCCESS ? ::GetLastError() : ERROR_READ_FAULT};
    }
    std::string_view utf8 = bytes;
    // A file holding nothing but the mark reads as empty text, with success.
    if (utf8.starts_with("\xEF\xBB\xBF")) {
        utf8.remove_prefix(3);
    }
    std::optional<std::wstring> text = FromUtf8(utf8);
    if (!text) {
        return {{}, ERROR_INVALID_DATA};
    }
    return {std::move(*text), ERROR_SUCCESS};
}

DWORD WriteTextFile(const std::wstring& path, std::wstring_view text) {
    const std::string bytes = ToUtf8(text);
    // Being in the target's folder, the temporary file can be renamed into place without a copy
    // across volumes.
    const std::wstring temporary = path + L".kxtmp";
    {
        // The inner block closes the handle before the move; it is opened without delete sharing,
        // so the rename would otherwise be refused.
        const FileHandle file = Open(temporary, GENERIC_WRITE, CREATE_ALWAYS);
        if (!file) {
            return ::GetLastError();
        }
        DWORD written = 0;
        if (!bytes.empty() &&
            (!::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
             written != bytes.size())) {
            const DWORD error = ::GetLastError() != ERROR_SUCCESS ? ::GetLastError() : ERROR_WRITE_FAULT;
            ::DeleteFileW(temporary.c_str());
            return error;
        }
        if (!::FlushFileBuffers(file.get())) {
            const DWORD error = ::GetLastError();
            ::DeleteFileW(temporary.c_str());
            return error;
        }
    }
    if (!::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(temporary.c_str());
        return error;
    }
    return ERROR_SUCCESS;
}

std::wstring SystemErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // FormatMessageW allocates the buffer itself, and LocalFree must release it. For a code
    // without a message text stays null, and 99999 would read "error 99999".
    const std::unique_ptr<wchar_t, decltype(&::LocalFree)> owner(text, &::LocalFree);
    std::wstring words = length > 0 && text ? std::wstring(text, length) : L"error " + std::to_wstring(error);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ')) {
        words.pop_back();
    }
    return words;
}

}  // namespace vorlik
