#pragma once
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace kxtest {

// One built resource library: the English one beside the module, or a translation in its
// language folder. The path is relative to the program folder.
struct ResourceLibraryFile {
    const char* language;
    const wchar_t* path;
};

inline constexpr ResourceLibraryFile kResourceLibraryFiles[] = {
    {"English", L"vorlikRes.dll"},
    {"German", L"de-DE\\vorlikRes.dll"},
};

inline void PrintTo(const ResourceLibraryFile& file, std::ostream* out) {
    *out << file.language;
}

// Names the instances of a suite run once for each library by the library's language.
inline std::string languageOf(const testing::TestParamInfo<ResourceLibraryFile>& info) {
    return info.param.language;
}

}  // namespace kxtest
