#pragma once

namespace vorlik {

// The command DWGPROPS, run by the host on its main thread: the properties dialog of the
// working drawing, whose summary information is committed after OK.
void DwgPropsCommand();

}  // namespace vorlik
