#include "tests/support/TempFolder.h"

#include <windows.h>
#include <stdexcept>
#include "korvex/core/FileContents.h"
#include "korvex/core/FileHandle.h"
#include "korvex/core/FilePaths.h"
#include "tests/support/ProgramFolder.h"

namespace kxtest {
namespace {

// Test files are drawings and scripts of a few kilobytes; the largest drawing the host reads
// is a quarter of a gigabyte.
constexpr std::uint64_t kLargestTestFile = 256ull * 1024 * 1024;

using korvex::longPathForm;

void removeTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(longPathForm(folder + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = folder + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTree(path + L"\\");
            } else {
                // DeleteFileW refuses a read-only file, so the attributes are reset first.
                SetFileAttributesW(longPathForm(path).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(longPathForm(path).c_str());
            }
        } while (FindNextFileW(search, &found));
        // An open search holds the folder, so it is closed before the folder is removed.
        FindClose(search);
    }
    RemoveDirectoryW(longPathForm(folder).c_str());
}

}  // namespace

TempFolder::TempFolder() {
    wchar_t base[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, base);
    // When the buffer is too small, the return value is the size needed and base holds no path.
    if (length == 0 || length >= MAX_PATH) {
        throw std::runtime_error("no temporary folder");
    }
    static int serial = 0;
    // A name left over from an earlier process with the same id is passed over: if kxtest-4242-1
    // exists, kxtest-4242-2 is tried.
    for (;;) {
        m_path = std::wstring(base, length) + L"kxtest-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(++serial) + L"\\";
        if (CreateDirectoryW(m_path.c_str(), nullptr)) {
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            throw std::runtime_error("cannot make a temporary folder");
        }
    }
}

TempFolder::~TempFolder() {
    removeTree(m_path);
}

std::string readBytes(const std::wstring& path) {
    korvex::FileContents contents = korvex::readFileContents(path, kLargestTestFile);
    if (!contents.outcome) {
        throw std::runtime_error("cannot read a test file");
    }
    return std::move(contents.bytes);
}

void writeBytes(const std::wstring& path, const std::string& bytes) {
    const korvex::FileHandle file(CreateFileW(longPathForm(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                              FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file.valid() || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        throw std::runtime_error("cannot write a test file");
    }
}

bool fileExists(const std::wstring& path) {
    return GetFileAttributesW(longPathForm(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Names, subfolders included, are joined by single spaces in the order the search gives them. A
// folder that cannot be searched gives the same empty text as an empty one.
std::wstring listFolder(const std::wstring& folder) {
    std::wstring names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(longPathForm(folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            names += (names.empty() ? L"" : L" ") + name;
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::wstring samplePath(const std::wstring& name) {
    // The build copies the samples beside the test programs.
    return programFolder() + L"samples\\" + name;
}

}  // namespace kxtest
