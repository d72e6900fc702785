#include "tests/values/CurrentResourceLibrary.h"

#include <string>

#include "framework/ModuleState.h"
#include "tests/module/DataLibrary.h"
#include "tests/support/ProgramFolder.h"

namespace kxtest {

// The library beside the test program, never one found elsewhere on the library search.
CurrentResourceLibrary::CurrentResourceLibrary(const wchar_t* fileName)
    : m_library(loadDataLibrary(programFolder() + fileName)), m_previous(AfxGetResourceHandle()) {
    if (m_library) {
        AfxSetResourceHandle(m_library.get());
    }
}

CurrentResourceLibrary::~CurrentResourceLibrary() {
    if (m_library) {
        AfxSetResourceHandle(m_previous);
    }
}

}  // namespace kxtest
