#include "tests/values/CurrentResourceLibrary.h"

#include <string>

#include "framework/ModuleState.h"

namespace {

// The library beside the test program, never one found elsewhere on the library search.
std::wstring BesideTheProgram(const wchar_t* fileName) {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) {
        return std::wstring();
    }
    path.resize(length);
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + fileName;
}

}  // namespace

CurrentResourceLibrary::CurrentResourceLibrary(const wchar_t* fileName)
    : m_library(LoadLibraryExW(BesideTheProgram(fileName).c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)),
      m_previous(AfxGetResourceHandle()) {
    if (m_library) {
        AfxSetResourceHandle(m_library.get());
    }
}

CurrentResourceLibrary::~CurrentResourceLibrary() {
    if (m_library) {
        AfxSetResourceHandle(m_previous);
    }
}
