#include "module/DwgPropsCommand.h"

namespace vorlik {

// The command is registered so that the host can run it by its global or local name; the
// properties dialog it will open is not part of the module yet, so running it changes nothing.
void DwgPropsCommand() {}

}  // namespace vorlik
