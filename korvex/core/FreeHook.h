#pragma once

namespace korvex::ownership {

// Makes the standard free of every loaded module outside the Windows folder (the programs and
// modules of this project, not the system's) reach the ownership account first: the
// module's import-table entry for the C runtime's free is pointed at a router that lets the
// account see the host's texts and passes every other address on to the real free. Only
// modules that import the same free as the host are routed, so nothing is ever released on
// the wrong heap. Safe to call repeatedly: routed entries are left alone, and while no module
// has been loaded since the last call there is nothing to look at.
void routeFreeOfLoadedModules();

}  // namespace korvex::ownership
