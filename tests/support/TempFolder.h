#pragma once
#include <string>

namespace kxtest {

// A new empty folder for one test, removed with everything in it at the end. The functions
// here take full paths of any length.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // The folder with its trailing backslash.
    const std::wstring& path() const { return m_path; }
    std::wstring file(const std::wstring& name) const { return m_path + name; }

private:
    std::wstring m_path;
};

std::string readBytes(const std::wstring& path);
void writeBytes(const std::wstring& path, const std::string& bytes);
bool fileExists(const std::wstring& path);
// The names of the files in folder (with its trailing backslash).
std::wstring listFolder(const std::wstring& folder);

// The project's sample drawing of that name (samples/ in the source tree).
std::wstring samplePath(const std::wstring& name);

}  // namespace kxtest
