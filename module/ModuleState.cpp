#include "module/ModuleState.h"

namespace vorlik {

namespace {
// A namespace-scope object, so that it is built when the module is mapped, before the DLL
// entry routine stores the instance and before the first message.
ModuleState g_moduleState;
}  // namespace

ModuleState& moduleState() {
    return g_moduleState;
}

}  // namespace vorlik
