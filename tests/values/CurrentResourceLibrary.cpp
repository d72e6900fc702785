#include "tests/values/CurrentResourceLibrary.h"

#include <string>

#include "framework/ModuleState.h"
#include "tests/module/DataLibrary.h"
#include "tests/module/ProgramFolder.h"

// The library beside the test program, never one found elsewhere on the library search.
CurrentResourceLibrary::CurrentResourceLibrary(const wchar_t* fileName)
    : m_library(testing_support::loadDataLibrary(testing_support::programFolder() + fileName)),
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
