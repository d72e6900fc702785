#pragma once

namespace korvex::app {

// Limits where the process looks for a library named without a folder to the host's own
// folder and the system's, for every load from here on: never the current folder, which a
// drawing or a download may share with a planted library. False when the system refuses.
bool restrictLibrarySearch();

}  // namespace korvex::app
