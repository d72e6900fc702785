#pragma once
#include <string>
#include <vector>

namespace kxtest {

// Paths of every file mapped into this process, as image or data, whose name is fileName
// (compared without case). A library loaded as data only is not in the loader's module list,
// so asking the address space is the one way to see it.
std::vector<std::wstring> mappedFilesNamed(const std::wstring& fileName);

}  // namespace kxtest
