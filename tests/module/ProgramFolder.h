#pragma once
#include <string>

namespace testing_support {

// Folder of the running test program, with its trailing backslash; the build puts every
// binary there, the module and its resource library among them.
std::wstring programFolder();

// Copies a file, replacing the destination; throws when it cannot.
void copyFile(const std::wstring& source, const std::wstring& destination);

}  // namespace testing_support
