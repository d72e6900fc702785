#pragma once
#include <string>

namespace kxtest {

// Folder of the running test program, with its trailing backslash; the build puts every
// binary there: the host, the module and its resource libraries, the test modules.
std::wstring programFolder();

// Copies a file, replacing the destination; throws when it cannot.
void copyFile(const std::wstring& source, const std::wstring& destination);

}  // namespace kxtest
