#pragma once

namespace vorlik {

// The command DWGPROPS, run by the host on its main thread.
void DwgPropsCommand();

}  // namespace vorlik
