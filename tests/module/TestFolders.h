#pragma once
#include <string>

namespace testing_support {

// Folder of the running test program, with its trailing backslash; the build puts every
// binary there.
std::wstring programFolder();

// A new empty folder below the temporary folder, removed with its contents at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With its trailing backslash.
    const std::wstring& path() const { return m_path; }
    // Copies a file into the folder under the name given.
    void copyIn(const std::wstring& source, const std::wstring& name) const;

private:
    std::wstring m_path;
};

}  // namespace testing_support
