#include "korvex/app/LibrarySearch.h"

#include <windows.h>

namespace korvex::app {

bool restrictLibrarySearch() {
    // The default folders replace the standard search order; the empty folder also takes the
    // current folder out of the older order, which a load asking for it by flag still uses.
    return SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS) && SetDllDirectoryW(L"");
}

}  // namespace korvex::app
