#pragma once
#include <windows.h>
#include <memory>
#include <type_traits>

namespace vorlik {

struct FreeLibraryDeleter {
    void operator()(HMODULE module) const noexcept { FreeLibrary(module); }
};

// A loaded library, freed when its owner lets go of it.
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeLibraryDeleter>;

}  // namespace vorlik
