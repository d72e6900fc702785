#pragma once
#include "korvex/app/CommandLine.h"
#include "korvex/app/ModuleHost.h"

namespace korvex::app {

// APPLOAD path: loads an application module. APPUNLOAD name: unloads one by its file name.
void addModuleCommands(CommandLine& commands, ModuleHost& modules);

// DRAWINGS: lists the open drawings by number, the working one marked.
// SWITCH n: makes drawing n of that list the working drawing, the one that commands (a
// module's included) work on.
void addDrawingCommands(CommandLine& commands);

// SEAM name, for tests: the host behaves from now on as it does only in trouble. FAILCOMMIT:
// committing summary information fails; NOSUMMARYINFO: no drawing hands out its summary
// information; OFF: every seam off again.
void addTestCommands(CommandLine& commands);

}  // namespace korvex::app
